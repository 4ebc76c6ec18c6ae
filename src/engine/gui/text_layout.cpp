/*
 * Turns UTF-8 text into characters placed in a box. LayOutText decodes the text, takes out the
 * colour marks and measures; while the result does not fit, it shrinks the font and then cuts
 * plain text short. PlaceLines runs last, because it drops the characters at line breaks, which
 * Measure still needs. Line widths are in ems, but extents and positions are in the units of the
 * box, so each change of size calls for a new Measure.
 */
#include "engine/gui/text_layout.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "engine/gui/font.h"

namespace muster {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kSmallestShare = 0.5f;
constexpr float kShrinkStep = 0.96f;
/// In bytes; more than any screen holds.
constexpr std::size_t kLongestText = 8192;
/// The height that one line needs, in ems.
constexpr float kInkHeight = 0.95f;

// A range of indices into the characters. `end` is the break or blank that closes the line, or the
// end of the text, and is not part of it. `width` is in ems.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

/// The colour of a mark like "<#54F341>" at the start of `text`.
std::optional<Color> ReadColorMark(std::u32string_view text) {
    if (text.size() < 9 || !text.starts_with(U"<#") || text[8] != U'>') return std::nullopt;
    const std::string digits = EncodeUtf8(text.substr(2, 6));
    unsigned rgb = 0;
    // Parsing has to use up all six digits: "12G456" stops at the G and is no mark.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16).ptr != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return Color::Hex(rgb);
}

// Marks do not nest: a new one replaces the colour, and the end mark clears it. A malformed mark
// stays in the text as ordinary characters.
std::vector<PlacedCharacter> ReadCharacters(std::u32string_view text, bool richText) {
    constexpr std::u32string_view kEndMark = U"</color>";
    std::vector<PlacedCharacter> characters;
    std::optional<Color> color;
    while (!text.empty()) {
        if (const auto mark = richText ? ReadColorMark(text) : std::nullopt) {
            color = mark;
            text.remove_prefix(9);
        } else if (richText && text.starts_with(kEndMark)) {
            color.reset();
            text.remove_prefix(kEndMark.size());
        } else {
            characters.push_back({text.front(), color});
            text.remove_prefix(1);
        }
    }
    return characters;
}

/// The line that starts at `begin`: up to a line break, or up to the last blank that keeps it within `maxWidth` ems.
Line ReadLine(const std::vector<PlacedCharacter>& characters, std::size_t begin, float maxWidth) {
    Line line{begin, begin, 0};
    std::optional<Line> atBlank;
    for (; line.end < characters.size() && characters[line.end].code != U'\n'; ++line.end) {
        // Copied before the blank's width is added, so the line ends in front of it. With advances
        // of 0.5 and a `maxWidth` of 2.2, "ab cd" reaches 2.5 at the d and falls back to "ab", 1.0
        // wide.
        if (characters[line.end].code == U' ') atBlank = line;
        line.width += Font::Shared().Advance(characters[line.end].code);
        // A word with no blank before it runs on past the width, and Measure then reports that it
        // does not fit.
        if (line.width > maxWidth && atBlank) return *atBlank;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<PlacedCharacter>& characters, float maxWidth) {
    std::vector<Line> lines;
    // The 1 skips the break or blank that ended the line. A line break at the very end of the text
    // therefore adds no empty line.
    for (std::size_t begin = 0; begin < characters.size(); begin = lines.back().end + 1) {
        lines.push_back(ReadLine(characters, begin, maxWidth));
    }
    return lines;
}

Vec2 ExtentInEms(const std::vector<Line>& lines) {
    if (lines.empty()) return {};
    return {std::ranges::max(lines, {}, &Line::width).width,
            kInkHeight + Font::kLineHeight * static_cast<float>(lines.size() - 1)};
}

void PlaceLines(TextLayout& layout, const std::vector<Line>& lines, const TextFormat& format) {
    const float size = layout.fontSize;
    // Measured up from the bottom of the box: with a box 100 high, an extent of 40 and an
    // alignment of 0.5, the top is at 70.
    const float top = (format.box.y - layout.extent.y) * format.alignment.y + layout.extent.y;
    std::vector<PlacedCharacter> placed;
    // The pen is on the baseline, set so that capitals stand in the middle of the first line's ink
    // height.
    Vec2 pen(0, top - size * (kInkHeight + Font::kCapHeight) / 2);
    for (const Line& line : lines) {
        pen.x = (format.box.x - line.width * size) * format.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            placed.emplace_back(layout.characters[i]).position = pen;
            pen.x += Font::Shared().Advance(placed.back().code) * size;
        }
        pen.y -= Font::kLineHeight * size;
    }
    layout.characters = std::move(placed);
}

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: 0xE2 has three, and its low four bits
    // begin the code. E2 82 AC becomes 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in `text` and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? kReplacement : code;
}

/// Breaks the layout's characters into lines at its size, and notes how much room they take.
std::vector<Line> Measure(TextLayout& layout, const TextFormat& format) {
    // The box's width in ems grows as the font shrinks: 400 units are 10 ems at size 40 and 20 at
    // size 20.
    std::vector<Line> lines = BreakLines(layout.characters, format.wrap ? format.box.x / layout.fontSize : INFINITY);
    layout.extent = ExtentInEms(lines) * layout.fontSize;
    layout.fits = layout.extent.x <= format.box.x && layout.extent.y <= format.box.y;
    return lines;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format) {
    // The limit can split a character, which then decodes to the replacement.
    TextLayout layout{ReadCharacters(DecodeUtf8(text.substr(0, kLongestText)), format.richText), format.fontSize};
    std::vector<Line> lines = Measure(layout, format);
    // At most 17 steps, the last of which ends just under half: 40 becomes about 19.98.
    while (!layout.fits && layout.fontSize > format.fontSize * kSmallestShare) {
        layout.fontSize *= kShrinkStep;
        lines = Measure(layout, format);
    }
    // What a player wrote can be of any length, so it is cut short where shrinking is not enough.
    while (!layout.fits && !format.richText && layout.characters.size() > 1) {
        // Rounding down drops at least one character each time, as 20 to 18 or 2 to 1, so the loop
        // ends. The ellipsis takes the place of the last one kept.
        layout.characters.resize(layout.characters.size() * 15 / 16);
        layout.characters.back().code = U'…';
        lines = Measure(layout, format);
    }
    PlaceLines(layout, lines, format);
    return layout;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The cast keeps the low byte. For 0x20AC, with two trailing bytes, 0xFF80 >> 2 ends in
        // 0xE0, and the code's top bits add 2, which gives 0xE2.
        encoded += static_cast<char>(trailing == 0 ? code : (0xFF80 >> trailing | code >> 6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return encoded;
}

}  // namespace muster
