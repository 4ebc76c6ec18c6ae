/*
 * Formats messages with fmt and passes the finished text to WriteLog, with one function for each
 * level.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace muster {

// The values index the level names in WriteLog; a new level needs a name there at the same place.
enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error. Safe on any thread.
void WriteLog(LogLevel level, std::string_view line);

// LogInfo("{} files", 3) writes "info: 3 files".
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace muster
