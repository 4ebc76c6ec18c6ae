#include "engine/store/preference_store.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/log.h"

namespace muster {

namespace fs = std::filesystem;

namespace {

void MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw StoreError(fmt::format("{}: cannot make the save folder: {}", folder.string(), error.message()));
}

/// What follows the database's name in those of its files: its own, its log's and its index's.
constexpr std::array kSuffixes{"", "-wal", "-shm"};

/// The store's files under another name, where they exist.
void Rename(const std::string& from, const std::string& to) {
    for (const char* suffix : kSuffixes) {
        std::error_code error;
        if (fs::exists(from + suffix)) fs::rename(from + suffix, to + suffix, error);
        if (error) throw StoreError(fmt::format("{}: cannot be renamed: {}", from + suffix, error.message()));
    }
}

/// The first "damaged" name that is free.
std::string DamagedName(const std::string& path) {
    std::string name;
    for (int number = 1; name.empty() || fs::exists(name); ++number) name = fmt::format("{}.damaged-{}", path, number);
    return name;
}

std::set<std::string> KeysOf(const Preferences& values) {
    std::set<std::string> keys;
    for (const auto& [key, value] : values) keys.insert(key);
    return keys;
}

}  // namespace

PreferenceStore::PreferenceStore(const fs::path& folder) {
    if (folder.empty()) return;
    MakeFolder(folder);
    try {
        Open(folder / "preferences.db");
    } catch (const StoreError& error) {
        throw StoreError(
            fmt::format("The saves in {} cannot be written ({}). That folder and every file in it must "
                        "be writable.",
                        folder.string(), error.what()));
    }
}

void PreferenceStore::Open(const fs::path& path) {
    try {
        file = std::make_unique<PreferenceFile>(path);
        values = file->ReadAll();
    } catch (const DamagedStoreError& damage) {
        file.reset();
        ReplaceDamaged(path, damage);
    }
    file->ProveWritable();
}

void PreferenceStore::ReplaceDamaged(const fs::path& path, const DamagedStoreError& damage) {
    std::optional<Preferences> rows = PreferenceFile::Rescue(path);
    const std::string aside = DamagedName(path.string());
    Rename(path.string(), aside);
    try {
        file = std::make_unique<PreferenceFile>(path);
        if (rows) file->Write(*rows, KeysOf(*rows));
    } catch (const StoreError&) {
        // Where the new file cannot be written, the next start finds the damaged one where it was.
        file.reset();
        std::error_code ignored;
        for (const char* suffix : kSuffixes) fs::remove(path.string() + suffix, ignored);
        Rename(aside, path.string());
        throw;
    }
    if (!rows) {
        LogWarning(
            "The saves are damaged ({}) and cannot be read. They were set aside as {}, and the game starts fresh.",
            damage.what(), aside);
        return;
    }
    LogWarning(
        "The saves are damaged ({}), but all {} of their values could still be read. The game goes on with them "
        "in a new file, and the damaged one was kept as {}.",
        damage.what(), rows->size(), aside);
    values = std::move(*rows);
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

void PreferenceStore::EndFrame(float seconds) {
    sinceFailure += seconds;
    if (flushAsked || (writeError && sinceFailure >= kRetrySeconds)) CommitAll();
}

void PreferenceStore::CommitAll() {
    flushAsked = false;
    sinceFailure = 0;
    if (changedKeys.empty()) return;
    try {
        if (file) file->Write(values, changedKeys);
        changedKeys.clear();
        if (std::exchange(writeError, std::nullopt)) LogInfo("The saves are written again.");
    } catch (const StoreError& error) {
        // Logged once for each reason, not at every try.
        if (writeError != error.what())
            LogError("The saves could not be written, and wait to be tried again: {}", error.what());
        writeError = error.what();
    }
}

}  // namespace muster
