#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace muster {

using PreferenceValue = std::variant<int, float, std::string>;
using Preferences = std::map<std::string, PreferenceValue, std::less<>>;

/// The store's file cannot be opened, read or written. The message names the file.
class StoreError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// The file is there, but does not hold a sound store.
class DamagedStoreError : public StoreError {
    using StoreError::StoreError;
};

/// The disk has no room for what the store must write.
class DiskFullError : public StoreError {
    using StoreError::StoreError;
};

/// Whether a system error number means that the disk, or the player's share of it, has no room.
bool MeansDiskFull(int systemError);
/// The error for a `file` that cannot be written for want of room.
DiskFullError DiskFull(const std::filesystem::path& file);

/// What the application writes into the store, by which a row read back from a damaged file is known to be whole.
struct StoredForms {
    /// Whether the application writes a key of this form.
    std::function<bool(std::string_view key)> isKey = [](std::string_view) { return true; };
    /// Whether the value opens as the type that the application writes under this key.
    std::function<bool(std::string_view key, const PreferenceValue& value)> opens =
        [](std::string_view, const PreferenceValue&) { return true; };
    /// Whether the application writes this very key, rather than merely one of its form. Where the table and its key
    /// index name a row differently, the name that the application writes is the sound one.
    std::function<bool(std::string_view key)> isWritten = [](std::string_view) { return true; };
};

/// The SQLite file of the preference store. Every operation throws StoreError when it fails.
class PreferenceFile {
public:
    /// Opens the file, making it if need be. Throws DamagedStoreError where it fails the integrity check.
    explicit PreferenceFile(std::filesystem::path path);

    /// Every row, read from the table itself, past its index.
    Preferences ReadAll();
    /// In one transaction, gives each of `keys` its value in `values`, and removes those that have none.
    void Write(const Preferences& values, const std::set<std::string>& keys);
    /// Writes the file's header as it stands, in a transaction of its own. That reaches the log, as every commit does,
    /// and changes no value; so it fails wherever a commit would, as it does where the log is read-only.
    void ProveWritable();

    /// The rows of a file that fails the integrity check, leaving it unchanged. Null where any of them cannot be read:
    /// where the table cannot be read to its end, where a row of it has no key or value of the form in `forms` or a
    /// key that another row has too, where the table's own pages fail the check for more than the order of their rows,
    /// as one that lost cells does, or where the key index, as far as it reads, names a row that the table lacks. A
    /// row that the index names otherwise than the table counts as read where `forms` says that the application writes
    /// the table's name for it and not the index's.
    static std::optional<Preferences> Rescue(const std::filesystem::path& path, const StoredForms& forms);
    /// Makes a store at `path`, where there is none, that holds `values` and nothing else, in the file alone: it leaves
    /// no log beside it.
    static void Build(const std::filesystem::path& path, const Preferences& values);

private:
    class Statement;
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    struct AsItIs {};

    /// Opens an existing file and changes nothing in it, not even at closing.
    PreferenceFile(std::filesystem::path path, AsItIs);

    void Open(int flags);
    /// Every key that the key index holds, with the row that it names, read from the index alone; as far as the index
    /// can be read.
    std::vector<std::pair<std::string, std::int64_t>> IndexedKeys();
    /// Whether the table's own pages hold every row that they ever held, whatever state its index and the list of free
    /// pages are in, and in whatever order the rows lie.
    bool TableIsWhole() const;
    /// Undoes every change of `changes` when any of them, or the commit, fails.
    void InTransaction(const std::function<void()>& changes);
    void Execute(const char* sql);
    void Check(int result) const;
    void CheckIntegrity();

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> database;
};

}  // namespace muster
