#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace muster {

/// A moment in UTC, to the second.
using DateTime = std::chrono::sys_seconds;

/// The first moment of year 1, which stands for "never".
inline constexpr DateTime kMinDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// The form 2030-01-01T12:00:00Z, in every locale.
std::string FormatDate(DateTime date);

/// Reads exactly what FormatDate writes.
std::optional<DateTime> ParseDate(std::string_view text);

/// The moment with these calendar parts, if there is one in the years 1 to 9999.
std::optional<DateTime> MakeDate(int year, int month, int day, int hour, int minute, int second);

inline bool SameDay(DateTime first, DateTime second) {
    return std::chrono::floor<std::chrono::days>(first) == std::chrono::floor<std::chrono::days>(second);
}

}  // namespace muster
