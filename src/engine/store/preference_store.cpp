/*
 * Keeps every preference in the `values` map and remembers in `changedKeys` which keys differ from
 * the file. Set and Delete touch memory alone; CommitAll hands both to the file and forgets the
 * keys once the write succeeds. Construction runs in a fixed order: make the folder, lock it,
 * finish an earlier rebuild, open and read the file, rebuild it if damaged, then prove that it can
 * be written.
 */
#include "engine/store/preference_store.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/store/file_steps.h"
#include "engine/store/store_rebuild.h"

namespace muster {

namespace fs = std::filesystem;

namespace {

void MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Tested ahead of the general error, so that the caller gets the narrower type.
    if (MeansDiskFull(error.value()))
        throw DiskFullError(fmt::format("{}: cannot make the save folder: the disk is full", folder.string()));
    if (error) throw StoreError(fmt::format("{}: cannot make the save folder: {}", folder.string(), error.message()));
}

}  // namespace

PreferenceStore::PreferenceStore(const fs::path& folder, const StoredForms& forms) {
    // With neither lock nor file, CommitAll later just forgets the changed keys.
    if (folder.empty()) return;
    MakeFolder(folder);
    try {
        // The lock comes before the file, since opening may rename and replace files in the
        // folder.
        lock.emplace(folder);
        Open(folder / "preferences.db", forms);
    } catch (const FolderInUseError&) {
        throw;
    } catch (const DiskFullError&) {
        // DiskFullError is a StoreError, so this handler has to stand before the general one or it
        // would never run.
        throw DiskFullError(fmt::format(
            "The saves in {} cannot be written: the disk is full. Make room on it, then start the game again.",
            folder.string()));
    } catch (const StoreError& error) {
        throw StoreError(
            fmt::format("The saves in {} cannot be written ({}). That folder and every file in it must "
                        "be writable.",
                        folder.string(), error.what()));
    }
}

void PreferenceStore::Open(const fs::path& path, const StoredForms& forms) {
    FinishRebuild(path);
    bool rebuilt = false;
    try {
        file = std::make_unique<PreferenceFile>(path);
        values = file->ReadAll();
    } catch (const DamagedStoreError& damage) {
        // The damaged file must be closed before its files are linked aside and replaced. `values`
        // is still empty here, as the failure came before its assignment.
        file.reset();
        ReplaceDamaged(path, damage, forms);
        rebuilt = true;
    }
    // The word that a rebuild left lasts until it is given, whichever start made it and however many were stopped
    // after it.
    wordFile = WordFile(path);
    if (std::optional<std::string> word = file_steps::Read(wordFile)) {
        // A word from this very start stands alone; one found from an earlier start gets the
        // sentence in front.
        rebuildWord = rebuilt ? std::move(*word) : "The saves were rebuilt when the game last stopped. " + *word;
        LogWarning("{}", *rebuildWord);
    }
    file->ProveWritable();
}

void PreferenceStore::ReplaceDamaged(const fs::path& path, const DamagedStoreError& damage, const StoredForms& forms) {
    std::optional<Preferences> rows = PreferenceFile::Rescue(path, forms);
    // Rebuild gets a copy of the rows, because the lambda still reads `rows` for its message; they
    // are moved into `values` only at the end.
    Rebuild(path, rows.value_or(Preferences{}), [&](std::string_view aside) {
        if (rows) {
            return fmt::format(
                "The saves are damaged ({}), but all {} of their values could still be read. The game goes on with "
                "them in a new file, and the damaged one was kept as {}.",
                damage.what(), rows->size(), aside);
        }
        return fmt::format(
            "The saves are damaged ({}), and not all of their values can be read. They were kept as {}, and the game "
            "starts fresh.",
            damage.what(), aside);
    });
    FinishRebuild(path);
    file = std::make_unique<PreferenceFile>(path);
    if (rows) values = std::move(*rows);
}

void PreferenceStore::WordGiven() {
    // Taking the word out first makes a second call do nothing, even where removing its file
    // failed.
    if (!std::exchange(rebuildWord, std::nullopt)) return;
    try {
        file_steps::Remove(wordFile);
    } catch (const StoreError& error) {
        LogWarning("The next start will say again how the saves were rebuilt: {}", error.what());
    }
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    // Variants compare type before value, so int 1 over float 1 counts as a change, while int 1
    // over int 1 costs no write.
    if (const PreferenceValue* present = Find(key); present && *present == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void PreferenceStore::Delete(std::string_view key) {
    // A key listed as changed but absent from `values` is what tells Write to remove its row.
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
}

void PreferenceStore::EndFrame(float seconds) {
    sinceFailure += seconds;
    // With frames of 0.25 seconds, a failed commit is tried again at the fourth EndFrame after it;
    // a flush does not wait for that.
    if (flushAsked || (writeError && sinceFailure >= kRetrySeconds)) CommitAll();
}

void PreferenceStore::CommitAll() {
    flushAsked = false;
    sinceFailure = 0;
    if (changedKeys.empty()) return;
    try {
        if (file) file->Write(values, changedKeys);
        // Reached only when Write did not throw. After a failure the keys stay, so the next try
        // writes their newest values along with later changes.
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
