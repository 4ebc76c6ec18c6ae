#pragma once

#include <string>
#include <string_view>

namespace muster {

/// The application's preference store, keys and values as written. A key that is missing, or holds a value of
/// another type, reads as `fallback`.
class PlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Flushes the store: everything written up to the end of this frame reaches the disk then, all or nothing.
    static void Save();
};

}  // namespace muster
