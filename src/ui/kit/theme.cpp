/*
 * Turns game values into sprite names and short texts for the panels.
 */
#include "ui/kit/theme.h"

#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "ui/portraits/portraits.h"

namespace muster {

Sprite RaritySprite(std::string_view family, Rarity rarity) {
    return rarity == Rarity::None ? "" : fmt::format("{}{}", family, ToLower(EnumName(rarity)));
}

Sprite ArmySp(Army army) {
    return PortraitSprite(army, Portrait::Bust);
}

Sprite UiSp(Army army) {
    return PortraitSprite(army, Portrait::Card);
}

std::string GroupDigits(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right so that earlier places stay valid: 1234567 gets a space at 4, then at
    // 1. Stopping at `firstDigit` keeps -123 from becoming "- 123".
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3) text.insert(place, 1, ' ');
    return text;
}

std::string RealText(float number) {
    // Rounding comes first, so 1.256 gives "1.26"; seven significant digits then hide the float's
    // error.
    return fmt::format("{:.7g}", std::round(number * 100) / 100);
}

std::string LevelText(int level) {
    return fmt::format("Lvl {}", level);
}

std::string RatioText(int part, int whole) {
    return fmt::format("{}/{}", part, whole);
}

}  // namespace muster
