/*
 * Turns each access into one on PlayerPrefs, with the value as enciphered text under a key made
 * from the caller's key and the salt of the value's type. A read must therefore use the same salt
 * as the write that it answers.
 */
#include "engine/store/encrypted_prefs.h"

#include "engine/core/text.h"
#include "engine/store/player_prefs.h"
#include "engine/store/prefs_cipher.h"

namespace muster {

namespace {

using Salt = std::string CipherSettings::*;

std::string StoredKey(Salt salt, std::string_view key) {
    return PrefsCipher::StoredKey(PrefsCipher::Current().settings.*salt, key);
}

std::string Read(Salt salt, std::string_view key) {
    // A missing entry goes through Decipher as an empty string, and whatever cannot be deciphered
    // becomes empty text.
    return PrefsCipher::Current().Decipher(PlayerPrefs::GetString(StoredKey(salt, key))).value_or("");
}

void Write(Salt salt, std::string_view key, std::string_view text) {
    PlayerPrefs::SetString(StoredKey(salt, key), PrefsCipher::Current().Encipher(text));
}

}  // namespace

bool EncryptedPrefs::HasKey(std::string_view key) {
    // The caller names no type, so the key is looked up under each type's salt in turn.
    for (const Salt salt :
         {&CipherSettings::textSalt, &CipherSettings::intSalt, &CipherSettings::floatSalt, &CipherSettings::boolSalt}) {
        if (PlayerPrefs::HasKey(StoredKey(salt, key))) return true;
    }
    return false;
}

std::string EncryptedPrefs::GetString(std::string_view key) {
    return Read(&CipherSettings::textSalt, key);
}

int EncryptedPrefs::GetInt(std::string_view key, int fallback) {
    return ParseInt(Read(&CipherSettings::intSalt, key)).value_or(fallback);
}

void EncryptedPrefs::SetString(std::string_view key, std::string_view text) {
    Write(&CipherSettings::textSalt, key, text);
}

void EncryptedPrefs::SetInt(std::string_view key, int value) {
    Write(&CipherSettings::intSalt, key, std::to_string(value));
}

}  // namespace muster
