#pragma once

#include "ui/kit/theme.h"

namespace muster {

/// The pictures and colours that several panels share. Those that come in a set, one for each rarity, chest or tier,
/// are found by that key instead.
struct General_Gui {
    Sprite goldSR = "gold";
    Sprite gemSR = "gems";
    Sprite random = "chest_random";
    Sprite barGreen = "bar_green";
    Sprite barYellow = "bar_yellow";
    Sprite upgrade = "button_green";
    Sprite upgradeGray = "button_grey";
    Sprite ads = "button_blue";
    Sprite ads_disabled = "button_grey";

    Color upgradeYellow = Color::Hex(0xFFE066);
    Color upgradeRed = theme::kBad;
    Color goldColor = theme::kGold;
    Color gemsColor = Color::Hex(0xFF5FA8);
    Color commonColor = Color::Hex(0x8FA6BF);
    Color rareColor = Color::Hex(0xF29A2E);
    Color epicColor = Color::Hex(0xB45CE6);
    Color legendaryColor = Color::Hex(0x35D6C8);

    Color ColorOf(Rarity rarity) const {
        const std::array colors{theme::kCream, commonColor, rareColor, epicColor, legendaryColor};
        return colors.at(static_cast<std::size_t>(rarity));
    }
};

inline const General_Gui general_Gui;

inline Sprite GetRaritySpriteBasedOnID(Rarity rarity) {
    return RaritySprite("rarity_", rarity);
}

inline Sprite GetBackGroundUpgradeBasedOnRarity(Rarity rarity) {
    return RaritySprite("card_", rarity);
}

inline Sprite GetBackGroundCountBasedOnRarity(Rarity rarity) {
    return RaritySprite("count_", rarity);
}

inline Sprite GetBarSpriteBasedOnMaxLevelRarity(Rarity rarity) {
    return RaritySprite("bar_", rarity);
}

}  // namespace muster
