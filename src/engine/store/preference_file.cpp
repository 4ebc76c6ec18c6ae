#include "engine/store/preference_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

namespace muster {

namespace {

constexpr int kBusyTimeoutMs = 1000;

/// The system's error of the last sync of a store's file that failed on this thread, as the file keeps it: SQLite
/// reports every failed sync as an input-output error, and the system's error number that it gives beside it is
/// whatever the calls after the sync left behind.
thread_local int failedSync = 0;

/// SQLite's files as the default file layer opens them, but with syncs whose failures are kept in `failedSync`.
class KeptSyncErrors {
public:
    static const char* Name() {
        static KeptSyncErrors files;
        return files.layer.zName;
    }

private:
    struct Calls {
        sqlite3_io_methods calls;
        const sqlite3_io_methods* own;
    };

    KeptSyncErrors() {
        sqlite3_vfs* const plain = sqlite3_vfs_find(nullptr);
        layer = *plain;
        layer.zName = "kept-sync-errors";
        layer.pAppData = nullptr;
        layer.xOpen = Open;
        sqlite3_vfs_register(&layer, 0);
    }

    static int Open(sqlite3_vfs* self, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        // Whatever layer is the default at this moment, as one that a test puts in place.
        sqlite3_vfs* own = sqlite3_vfs_find(nullptr);
        if (own == self || own->szOsFile > self->szOsFile) own = sqlite3_vfs_find("unix");
        const int result = own->xOpen(own, name, file, flags, outFlags);
        if (!file->pMethods) return result;
        static std::mutex guard;
        static std::deque<Calls> wrapped;
        const std::lock_guard lock(guard);
        // Files of different sorts have different calls.
        auto found = std::ranges::find(wrapped, file->pMethods, &Calls::own);
        if (found == wrapped.end()) {
            wrapped.push_back({*file->pMethods, file->pMethods});
            wrapped.back().calls.xSync = Sync;
            found = std::prev(wrapped.end());
        }
        file->pMethods = &found->calls;
        return result;
    }

    static int Sync(sqlite3_file* file, int flags) {
        const auto* calls = reinterpret_cast<const Calls*>(file->pMethods);
        // The layer below may look at the file's calls to find its own.
        file->pMethods = calls->own;
        const int result = calls->own->xSync(file, flags);
        if (result != SQLITE_OK) {
            int kept = 0;
            calls->own->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &kept);
            failedSync = kept != 0 ? kept : errno;
        }
        file->pMethods = &calls->calls;
        return result;
    }

    sqlite3_vfs layer{};
};

}  // namespace

bool MeansDiskFull(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT;
}

DiskFullError DiskFull(const std::filesystem::path& file) {
    return DiskFullError(fmt::format("{}: the disk is full", file.string()));
}

/// A prepared statement whose failures throw.
class PreferenceFile::Statement {
public:
    Statement(const PreferenceFile& file, const char* sql) : file(file) {
        file.Check(sqlite3_prepare_v2(file.database.get(), sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int index, int value) { file.Check(sqlite3_bind_int(statement, index, value)); }
    void Bind(int index, float value) { file.Check(sqlite3_bind_double(statement, index, value)); }
    /// `value` must live until the statement has run.
    void Bind(int index, const std::string& value) {
        file.Check(sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
    }

    /// Moves to the next row; after the last, the statement is ready to run again.
    bool Step() {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) return true;
        file.Check(result);
        sqlite3_reset(statement);
        return false;
    }

    bool IsText(int column) const { return sqlite3_column_type(statement, column) == SQLITE_TEXT; }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement, column); }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    std::optional<PreferenceValue> Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return Narrowed(sqlite3_column_int64(statement, column));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    static int Narrowed(sqlite3_int64 value) {
        using Limits = std::numeric_limits<int>;
        return static_cast<int>(std::clamp<sqlite3_int64>(value, Limits::min(), Limits::max()));
    }

    const PreferenceFile& file;
    sqlite3_stmt* statement = nullptr;
};

void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

PreferenceFile::PreferenceFile(std::filesystem::path path) : path(std::move(path)) {
    Open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_db_readonly(database.get(), "main") == 1) Check(SQLITE_READONLY);
    Execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
    CheckIntegrity();
    Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

PreferenceFile::PreferenceFile(std::filesystem::path path, AsItIs) : path(std::move(path)) {
    Open(SQLITE_OPEN_READWRITE);
}

void PreferenceFile::Open(int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, flags, KeptSyncErrors::Name());
    database.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    // Closing must not fold the log into a file that may turn out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::optional<Preferences> PreferenceFile::Rescue(const std::filesystem::path& path, const StoredForms& forms) try {
    PreferenceFile file(path, AsItIs{});
    // A header that counts more pages than the file holds is read as far as the file goes.
    file.Execute("PRAGMA writable_schema = ON");
    Preferences values;
    std::map<std::int64_t, std::string> keysByRow;
    {
        // From the table itself, so that a damaged index costs no row.
        Statement rows(file, "SELECT rowid, key, value FROM preferences NOT INDEXED");
        while (rows.Step()) {
            // Cells that are partly overwritten read as rows without a key or value, or with a key cut short.
            std::optional<PreferenceValue> value = rows.Value(2);
            std::string key = rows.Text(1);
            if (!rows.IsText(1) || !value || !forms.isKey(key) || !forms.opens(key, *value)) return std::nullopt;
            // A key that two rows hold was another key in one of them, or its page is read twice.
            if (!values.emplace(key, std::move(*value)).second) return std::nullopt;
            keysByRow.emplace(rows.Integer(0), std::move(key));
        }
    }
    // A table page that lost cells reads without complaint, but fails the check of the table's own pages.
    if (!file.TableIsWhole()) return std::nullopt;
    // The index still names what a row's damaged key was, where it can be read. Where the two name a row differently,
    // one of them was damaged, and it is the one that holds a key that the game never writes.
    const std::vector<std::pair<std::string, std::int64_t>> indexed = file.IndexedKeys();
    std::set<std::string_view> indexedKeys;
    for (const auto& [key, row] : indexed) indexedKeys.insert(key);
    for (const auto& [key, row] : indexed) {
        if (!forms.isKey(key) || values.contains(key)) continue;
        const auto named = keysByRow.find(row);
        const bool renamed = named != keysByRow.end() && !indexedKeys.contains(named->second);
        if (forms.isWritten(key) || (renamed && !forms.isWritten(named->second))) return std::nullopt;
    }
    return values;
} catch (const StoreError&) {
    return std::nullopt;
}

std::vector<std::pair<std::string, std::int64_t>> PreferenceFile::IndexedKeys() {
    std::vector<std::pair<std::string, std::int64_t>> keys;
    try {
        Statement index(*this, "SELECT key, rowid FROM preferences INDEXED BY sqlite_autoindex_preferences_1");
        while (index.Step()) keys.emplace_back(index.Text(0), index.Integer(1));
    } catch (const StoreError&) {
        // The index is only a check here, as far as it can be read: the rows do not depend on it.
    }
    return keys;
}

namespace {

/// Whether a line of SQLite's check of a table's own pages, with its index and free pages taken away, leaves every
/// row of the table in place: a page that nothing uses is one of those, and rows out of order are all read still,
/// since the table is read by its pages and not by its row numbers.
bool LosesNoRow(const std::string& line) {
    int page = 0;
    long long row = 0;
    char more = 0;
    const std::size_t order = line.find(": Rowid ");
    return line == "ok" || line == "*** in database main ***" ||
           std::sscanf(line.c_str(), "Page %d is never used%c", &page, &more) == 1 ||
           (order != std::string::npos &&
            std::sscanf(line.c_str() + order, ": Rowid %lld out of order%c", &row, &more) == 1);
}

/// The offsets in a store's header of what the check of a copy in memory must not go by.
constexpr int kWriteVersion = 18;
constexpr int kReadVersion = 19;
constexpr int kPageCount = 28;
constexpr int kFreeListLength = 8;
constexpr int kFreeList = 32;
constexpr int kHeaderSize = 100;

}  // namespace

bool PreferenceFile::TableIsWhole() const {
    // SQLite's check, on a copy in memory from whose schema the index is taken away and whose header lists no free
    // pages: all that it has left to check are the table's own pages, and the index's pages and the free ones are only
    // pages that nothing uses.
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(database.get(), "main", &size, 0);
    if (!bytes) return false;
    if (size >= kHeaderSize) {
        // A copy in memory has no log, and its size is that of the file.
        bytes[kWriteVersion] = bytes[kReadVersion] = 1;
        std::fill_n(bytes + kPageCount, 4, 0);
        std::fill_n(bytes + kFreeList, kFreeListLength, 0);
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, Closer> copy(opened);
    if (result != SQLITE_OK) {
        sqlite3_free(bytes);
        return false;
    }
    constexpr unsigned kOwned = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
    if (sqlite3_deserialize(copy.get(), "main", bytes, size, size, kOwned) != SQLITE_OK) return false;
    const char* withoutIndex =
        "PRAGMA writable_schema = ON;"
        "UPDATE sqlite_master SET sql = 'CREATE TABLE preferences(key TEXT, value)' WHERE name = 'preferences';"
        "DELETE FROM sqlite_master WHERE type = 'index';"
        "PRAGMA writable_schema = RESET;";
    if (sqlite3_exec(copy.get(), withoutIndex, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(copy.get(), "PRAGMA integrity_check(100)", -1, &check, nullptr) != SQLITE_OK) return false;
    bool whole = true;
    int stepped = SQLITE_ROW;
    while (whole && (stepped = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        std::istringstream lines(text ? text : "");
        for (std::string line; whole && std::getline(lines, line);) whole = LosesNoRow(line);
    }
    sqlite3_finalize(check);
    return whole && stepped == SQLITE_DONE;
}

void PreferenceFile::Build(const std::filesystem::path& path, const Preferences& values) {
    {
        PreferenceFile file(path);
        std::set<std::string> keys;
        for (const auto& [key, value] : values) keys.insert(key);
        file.Write(values, keys);
        // Folds the log into the file, which closing then deletes.
        file.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    std::error_code ignored;
    if (std::filesystem::exists(path.string() + "-wal", ignored))
        throw StoreError(fmt::format("{}: its log could not be folded into it", path.string()));
}

Preferences PreferenceFile::ReadAll() {
    Preferences values;
    Statement rows(*this, "SELECT key, value FROM preferences NOT INDEXED");
    while (rows.Step()) {
        if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

void PreferenceFile::Write(const Preferences& values, const std::set<std::string>& keys) {
    Statement replace(*this, "REPLACE INTO preferences(key, value) VALUES(?, ?)");
    Statement remove(*this, "DELETE FROM preferences WHERE key = ?");
    InTransaction([&] {
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            Statement& statement = entry == values.end() ? remove : replace;
            statement.Bind(1, key);
            if (entry != values.end()) std::visit([&](const auto& value) { statement.Bind(2, value); }, entry->second);
            statement.Step();
        }
    });
}

void PreferenceFile::ProveWritable() {
    std::string version = "0";
    {
        Statement read(*this, "PRAGMA user_version");
        if (read.Step()) version = read.Text(0);
    }
    const std::string write = "PRAGMA user_version = " + version;
    InTransaction([&] { Execute(write.c_str()); });
}

void PreferenceFile::InTransaction(const std::function<void()>& changes) {
    Execute("BEGIN IMMEDIATE");
    try {
        changes();
        Execute("COMMIT");
    } catch (const StoreError&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

void PreferenceFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) {
        failedSync = 0;
        return;
    }
    // The file layer reports some writes that found no room, and every sync, as input-output errors.
    const int error = database ? sqlite3_system_errno(database.get()) : 0;
    if (result == SQLITE_FULL || MeansDiskFull(error) || MeansDiskFull(std::exchange(failedSync, 0)))
        throw DiskFull(path);
    const std::string message = fmt::format("{}: {}", path.string(), sqlite3_errstr(result));
    // Our statements are fixed, so a plain SQL error means that the table is not the one we made.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw DamagedStoreError(message);
    throw StoreError(message);
}

void PreferenceFile::CheckIntegrity() {
    Statement check(*this, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") Check(SQLITE_CORRUPT);
}

}  // namespace muster
