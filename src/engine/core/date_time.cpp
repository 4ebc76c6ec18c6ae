/*
 * Converts between moments in UTC and one fixed text form. Parsing cuts the text at fixed columns,
 * has MakeDate check the parts, and formats the result again to compare it with the input, so the
 * parser is exactly as strict as the formatter.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include "engine/core/text.h"

namespace muster {

namespace chrono = std::chrono;

std::string FormatDate(DateTime date) {
    const auto midnight = chrono::floor<chrono::days>(date);
    const chrono::year_month_day day(midnight);
    const chrono::hh_mm_ss time(date - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

std::optional<DateTime> ParseDate(std::string_view text) {
    if (text.size() != std::string_view("0001-01-01T00:00:00Z").size()) return std::nullopt;
    const auto field = [&](int start, int length) { return ParseInt(text.substr(start, length)).value_or(-1); };
    // A field that is no number becomes -1, which lies outside each range in MakeDate.
    const auto date = MakeDate(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    // The columns between the fields are checked only here: 2030/01/01T12:00:00Z gives a valid
    // moment but formats with dashes, so it is refused.
    return date && FormatDate(*date) == text ? date : std::nullopt;
}

std::optional<DateTime> MakeDate(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that the month lacks, such as February 30, which passes the 1 to 31 check.
    if (!date.ok()) return std::nullopt;
    return chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

}  // namespace muster
