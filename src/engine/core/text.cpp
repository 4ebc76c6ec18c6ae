/*
 * Cuts, trims, checks and reads byte strings. The functions share no state. Split and Trim return
 * views into the caller's text, which must outlive them, while ToLower makes a copy. ParseInt
 * leaves the white space around a number to Trim.
 */
#include "engine/core/text.h"

#include <charconv>

namespace muster {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Bytes from 0x80 up are left alone, so UTF-8 text stays intact.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

bool IsUtf8Text(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The bytes that follow a lead byte, and the least that its second byte may be, against overlong forms.
        const int following = lead < 0x80   ? 0
                              : lead < 0xC2 ? -1
                              : lead < 0xE0 ? 1
                              : lead < 0xF0 ? 2
                              : lead < 0xF5 ? 3
                                            : -1;
        // A sequence cut short by the end of the text fails here, before the loop below could read
        // past it.
        if (lead == 0 || following < 0 || text.size() - at <= static_cast<std::size_t>(following)) return false;
        const unsigned char lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        // A higher second byte would encode a surrogate after 0xED, or a value above U+10FFFF
        // after 0xF4.
        const unsigned char highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        for (int index = 1; index <= following; ++index) {
            const auto next = static_cast<unsigned char>(text[at + index]);
            if (next < (index == 1 ? lowest : 0x80) || next > (index == 1 ? highest : 0xBF)) return false;
        }
        at += following + 1;
    }
    return true;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so a plus is dropped first. "+-5" keeps its plus and
    // is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" fails for what is left over, and 2147483648 for being out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace muster
