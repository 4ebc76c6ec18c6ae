#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/facade.h"
#include "engine/store/folder_lock.h"
#include "engine/store/preference_file.h"

namespace muster {

/// The key-value store behind `PlayerPrefs`. Reads and writes work on a copy in memory; changes reach the disk
/// together, in one transaction, so a process that is killed leaves either all of a frame's writes or none.
class PreferenceStore : public Facade<PreferenceStore> {
public:
    /// How long a commit that failed waits before it is tried again, flushed or not.
    static constexpr float kRetrySeconds = 1;

    /// Locks `folder` and opens `folder`/preferences.db, making both if need be, and writes to it once to show that it
    /// can. A damaged file is set aside; the store starts with its rows where all of them read as `forms` says, and
    /// empty otherwise. Throws FolderInUseError where another store holds the folder, DiskFullError where the disk has
    /// no room, and StoreError if the folder or the file cannot be written. Without a folder, it lives in memory only.
    explicit PreferenceStore(const std::filesystem::path& folder = {}, const StoredForms& forms = {});

    /// The value under `key`, or null.
    const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Asks for every change to be committed when the frame ends.
    void Flush() { flushAsked = true; }
    /// Commits if a flush was asked for, or if the last commit failed `kRetrySeconds` ago. The application calls it
    /// after each frame, with the frame's length.
    void EndFrame(float seconds = 0);
    /// Commits every change now, flushed or not. The application calls it at pause and at quit.
    void CommitAll();

    /// Why the last commit failed, while its changes wait in memory to be tried again; null once one succeeds.
    const std::optional<std::string>& WriteError() const { return writeError; }

    /// How the rebuild of damaged saves went, said on standard error at the start that rebuilt them and at every start
    /// after it until the application has given that word to the player and called WordGiven; null where none is owed.
    const std::optional<std::string>& RebuildWord() const { return rebuildWord; }
    /// The word of the rebuild has reached the player, and later starts say it no more.
    void WordGiven();

private:
    /// Reads the file, and writes to it once.
    void Open(const std::filesystem::path& path, const StoredForms& forms);
    /// Sets a damaged file aside, and starts from the rows that it still holds where all of them can be read.
    void ReplaceDamaged(const std::filesystem::path& path, const DamagedStoreError& damage, const StoredForms& forms);

    std::optional<FolderLock> lock;
    std::unique_ptr<PreferenceFile> file;
    Preferences values;
    std::set<std::string> changedKeys;
    bool flushAsked = false;
    std::optional<std::string> writeError;
    float sinceFailure = 0;
    std::filesystem::path wordFile;
    std::optional<std::string> rebuildWord;
};

}  // namespace muster
