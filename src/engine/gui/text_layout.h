#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace muster {

/// What decides where a text's characters stand.
struct TextFormat {
    Vec2 box;
    float fontSize = 0;
    /// Where the text leans in its box: (0, 1) is the top left.
    Vec2 alignment;
    bool wrap = false;
    /// Reads "<#RRGGBB>" and "</color>" as colour marks.
    bool richText = true;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    char32_t code = 0;
    /// Set between colour marks.
    std::optional<Color> color;
    /// The left end of its baseline, from the box's bottom left corner.
    Vec2 position;
};

struct TextLayout {
    std::vector<PlacedCharacter> characters;
    /// The size asked for, or the smaller one at which the text fits.
    float fontSize = 0;
    Vec2 extent;
    /// False when the text leaves its box even at the smallest size allowed.
    bool fits = true;
};

/// Breaks UTF-8 text into lines and places it in its box, shrinking it to half its size if need be. Needs no GL.
TextLayout LayOutText(std::string_view text, const TextFormat& format);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace muster
