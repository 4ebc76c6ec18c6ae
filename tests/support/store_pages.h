#pragma once

#include <filesystem>
#include <string>

namespace muster {

/// The name under which SQLite keeps the index of the saves' keys.
inline constexpr char kKeyIndex[] = "sqlite_autoindex_preferences_1";

/// Overwrites the first page of the table or index `tree` of a closed store, and nothing else.
void DamagePage(const std::filesystem::path& database, const std::string& tree);

/// The rows that a plain SELECT reads from the table, or -1 where it fails.
int CountRows(const std::filesystem::path& database);

}  // namespace muster
