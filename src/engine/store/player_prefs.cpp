/*
 * Passes each call to the current PreferenceStore, and picks the wanted type out of the value that
 * it finds.
 */
#include "engine/store/player_prefs.h"

#include "engine/store/preference_store.h"

namespace muster {

namespace {

template <typename T>
T Get(std::string_view key, const T& fallback) {
    // Null both for a missing key and for a value of another type. Nothing is converted: a stored
    // int 3 read by GetFloat gives the fallback.
    const T* value = std::get_if<T>(PreferenceStore::Current().Find(key));
    return value ? *value : fallback;
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
    // True for a value of any type, so a getter may still return its fallback.
    return PreferenceStore::Current().Find(key) != nullptr;
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    // Get deduces the type to look for from the fallback, so it must be a std::string here.
    return Get(key, std::string(fallback));
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    PreferenceStore::Current().Set(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    PreferenceStore::Current().Set(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PreferenceStore::Current().Set(key, std::string(value));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PreferenceStore::Current().Delete(key);
}

void PlayerPrefs::DeleteAll() {
    PreferenceStore::Current().DeleteAll();
}

void PlayerPrefs::Save() {
    PreferenceStore::Current().Flush();
}

}  // namespace muster
