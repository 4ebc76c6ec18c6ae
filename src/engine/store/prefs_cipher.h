#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/facade.h"

namespace muster {

class DataNode;

/// The secrets of the encrypted layer. Changing one makes every stored value unreadable.
struct CipherSettings {
    static constexpr std::size_t kKeyLength = 32;
    static constexpr std::size_t kSaltLength = 8;

    std::string key;       ///< kKeyLength bytes
    std::string textSalt;  ///< kSaltLength bytes, like the other salts
    std::string intSalt;
    std::string floatSalt;
    std::string boolSalt;

    /// Reads `cipher_key`, `salt_text`, `salt_int`, `salt_float` and `salt_bool`; throws DataError on a wrong length.
    /// The saves open with them before the game checks its settings, so they are checked here too, with the same
    /// message.
    static CipherSettings FromSettings();

    /// The text of `value`, which fails there unless it is `length` bytes long.
    static std::string ReadPart(const DataNode& value, std::size_t length);
};

/// Turns the keys and values of `EncryptedPrefs` into their stored form and back (docs/saves.md).
class PrefsCipher : public Facade<PrefsCipher> {
public:
    explicit PrefsCipher(CipherSettings settings) : settings(std::move(settings)) {}

    /// The SHA-1 digest of the salt followed by the key, as 40 lowercase hexadecimal digits.
    static std::string StoredKey(std::string_view salt, std::string_view key);
    /// Base64 of the text enciphered with AES-256; the empty text stays empty.
    std::string Encipher(std::string_view text) const;
    /// The text of a stored value, or nothing if it is not one of ours.
    std::optional<std::string> Decipher(std::string_view stored) const;

    const CipherSettings settings;
};

}  // namespace muster
