#include "engine/net/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <boost/algorithm/string/predicate.hpp>
#include <sstream>

namespace muster {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

bool HttpHeaderRequest::IsDone() {
    while (auto event = socket.Poll()) {
        if (event->kind == SocketEvent::Kind::Message) fields = std::move(event->text);
        done = done || event->kind == SocketEvent::Kind::Closed;
    }
    return done;
}

std::optional<std::string> HttpHeaderRequest::Header(std::string_view name) const {
    const std::string prefix = fmt::format("{}:", name);
    std::istringstream lines(fields);
    for (std::string line; std::getline(lines, line);) {
        if (boost::istarts_with(line, prefix)) return line.substr(prefix.size());
    }
    return std::nullopt;
}

std::optional<sys_seconds> ParseHttpDate(std::string_view text) {
    unsigned d = 0, y = 0, h = 0, m = 0, s = 0;
    char name[4] = {};
    if (std::sscanf(std::string(text).c_str(), "%*3s, %2u %3s %4u %2u:%2u:%2u", &d, name, &y, &h, &m, &s) != 6) {
        return std::nullopt;
    }
    const auto monthNumber = static_cast<unsigned>(std::ranges::find(kMonths, name) - kMonths.begin() + 1);
    const year_month_day date{year(static_cast<int>(y)), month(monthNumber), day(d)};
    if (!date.ok() || date.year() < year(1)) return std::nullopt;
    const sys_seconds time = sys_days(date) + hours(h) + minutes(m) + seconds(s);
    // Writing it back checks the rest: the day's name, the widths, the ranges and the zone.
    return FormatHttpDate(time) == text ? std::optional(time) : std::nullopt;
}

std::string FormatHttpDate(sys_seconds time) {
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDays[weekday(midnight).c_encoding()],
                       unsigned(date.day()), kMonths[unsigned(date.month()) - 1], int(date.year()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace muster
