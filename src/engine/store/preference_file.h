#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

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

    /// The rows of a file that fails the integrity check, leaving it unchanged. Null where any of them cannot be read.
    static std::optional<Preferences> Rescue(const std::filesystem::path& path);

private:
    class Statement;
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    struct AsItIs {};

    /// Opens an existing file and changes nothing in it, not even at closing.
    PreferenceFile(std::filesystem::path path, AsItIs);

    void Open(int flags);
    /// Undoes every change of `changes` when any of them, or the commit, fails.
    void InTransaction(const std::function<void()>& changes);
    void Execute(const char* sql);
    void Check(int result) const;
    void CheckIntegrity();

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> database;
};

}  // namespace muster
