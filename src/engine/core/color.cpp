/*
 * Turns colour text into a Color, refusing any other length or a character that is not a hex
 * digit.
 */
#include "engine/core/color.h"

#include <charconv>

namespace muster {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#2F7DE180" splits into 0x2F7DE1 and alpha 128 / 255, about 0.5.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.0f);
}

}  // namespace muster
