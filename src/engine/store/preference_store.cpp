#include "engine/store/preference_store.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace muster {

namespace fs = std::filesystem;

namespace {

void MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw StoreError(fmt::format("{}: cannot make the save folder: {}", folder.string(), error.message()));
}

/// Renames the store's files to the first free "damaged" name and returns that name.
std::string SetAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix, error);
        if (error) throw StoreError(fmt::format("{}: damaged, and cannot be set aside: {}", path, error.message()));
    }
    return aside;
}

}  // namespace

PreferenceStore::PreferenceStore(const fs::path& folder) {
    if (folder.empty()) return;
    MakeFolder(folder);
    const fs::path path = folder / "preferences.db";
    try {
        file = std::make_unique<PreferenceFile>(path);
        values = file->ReadAll();
    } catch (const DamagedStoreError& error) {
        file.reset();
        const std::string aside = SetAside(path.string());
        LogWarning("The saves are damaged ({}). They were set aside as {}, and the game starts fresh.", error.what(),
                   aside);
        file = std::make_unique<PreferenceFile>(path);
    }
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    if (const PreferenceValue* present = Find(key); present && *present == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void PreferenceStore::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
}

void PreferenceStore::EndFrame() {
    if (flushAsked) CommitAll();
}

void PreferenceStore::CommitAll() {
    flushAsked = false;
    if (changedKeys.empty()) return;
    try {
        if (file) file->Write(values, changedKeys);
        changedKeys.clear();
    } catch (const StoreError& error) {
        LogError("The saves could not be written: {}", error.what());
    }
}

}  // namespace muster
