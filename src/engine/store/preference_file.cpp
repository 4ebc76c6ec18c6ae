#include "engine/store/preference_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>
#include <sstream>

namespace muster {

namespace {

constexpr int kBusyTimeoutMs = 1000;

}  // namespace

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
    const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    database.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    // Closing must not fold the log into a file that may turn out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::optional<Preferences> PreferenceFile::Rescue(const std::filesystem::path& path, const StoredForms& forms) try {
    PreferenceFile file(path, AsItIs{});
    Preferences values;
    {
        // From the table itself, so that a damaged index costs no row.
        Statement rows(file, "SELECT key, value FROM preferences NOT INDEXED");
        while (rows.Step()) {
            // Cells that are partly overwritten read as rows without a key or value, or with a key cut short.
            std::optional<PreferenceValue> value = rows.Value(1);
            std::string key = rows.Text(0);
            if (!rows.IsText(0) || !value || !forms.isKey(key) || !forms.opens(key, *value)) return std::nullopt;
            values.emplace(std::move(key), std::move(*value));
        }
    }
    // A table page that lost cells reads without complaint; its index still names what was in them, where it can be
    // read, and the table's own pages tell where it cannot.
    for (const std::string& key : file.IndexedKeys()) {
        if (forms.isKey(key) && !values.contains(key)) return std::nullopt;
    }
    if (!file.TableIsWhole()) return std::nullopt;
    return values;
} catch (const StoreError&) {
    return std::nullopt;
}

std::vector<std::string> PreferenceFile::IndexedKeys() try {
    std::vector<std::string> keys;
    Statement index(*this, "SELECT key FROM preferences INDEXED BY sqlite_autoindex_preferences_1 ORDER BY key");
    while (index.Step()) keys.push_back(index.Text(0));
    return keys;
} catch (const StoreError&) {
    // The index is only a check here: the rows do not depend on it.
    return {};
}

bool PreferenceFile::TableIsWhole() const {
    // SQLite's check, on a copy in memory from whose schema the index is taken away: all that it has left to check
    // are the table's own pages, and the index's pages are only pages that nothing uses.
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, Closer> copy(opened);
    if (result != SQLITE_OK) return false;
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", database.get(), "main");
    if (!backup) return false;
    const int copied = sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK || copied != SQLITE_DONE) return false;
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
        for (std::string line; whole && std::getline(lines, line);) {
            int page = 0;
            char more = 0;
            const bool unused = std::sscanf(line.c_str(), "Page %d is never used%c", &page, &more) == 1;
            whole = line == "ok" || line == "*** in database main ***" || unused;
        }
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
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const int error = database ? sqlite3_system_errno(database.get()) : 0;
    // The file layer reports some writes that found no room as input-output errors.
    if (result == SQLITE_FULL || error == ENOSPC || error == EDQUOT)
        throw DiskFullError(fmt::format("{}: the disk is full", path.string()));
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
