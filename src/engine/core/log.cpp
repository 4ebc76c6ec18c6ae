/*
 * Builds the whole line before a single write, so that lines from several threads do not mix.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <string>

namespace muster {

void WriteLog(LogLevel level, std::string_view line) {
    // Indexed by LogLevel, so the order must match the enumeration.
    constexpr std::array kLevelNames{"info", "warning", "error"};
    const std::string text = fmt::format("{}: {}\n", kLevelNames[static_cast<int>(level)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace muster
