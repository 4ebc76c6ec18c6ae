#pragma once

#include <string>
#include <string_view>

namespace muster {

/// The preference store with keys hashed and values enciphered by the application's `PrefsCipher`. A value that is
/// missing, of the other type or unreadable reads as the default. Flush with `PlayerPrefs::Save`.
class EncryptedPrefs {
public:
    /// Whether the key holds a value of any type.
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);

    static void SetString(std::string_view key, std::string_view text);
    static void SetInt(std::string_view key, int value);
};

}  // namespace muster
