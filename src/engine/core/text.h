#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace muster {

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// `text` without the white space around it.
std::string_view Trim(std::string_view text);

/// `text` with its ASCII letters in lower case.
std::string ToLower(std::string_view text);

/// Whether `text` is well-formed UTF-8 without a zero byte, as every text of the game is.
bool IsUtf8Text(std::string_view text);

/// Reads a decimal 32-bit integer; a sign and surrounding white space are accepted.
std::optional<int> ParseInt(std::string_view text);

}  // namespace muster
