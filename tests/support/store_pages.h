#pragma once

#include <filesystem>
#include <string>

namespace muster {

/// The name under which SQLite keeps the index of the saves' keys.
inline constexpr char kKeyIndex[] = "sqlite_autoindex_preferences_1";

/// Overwrites the first page of the table or index `tree` of a closed store, and nothing else.
void DamagePage(const std::filesystem::path& database, const std::string& tree);

/// The number of the first leaf page of the table or index `tree` of a closed store.
int FirstLeafPage(const std::filesystem::path& database, const std::string& tree);

/// Writes `bytes` into page `page` of a closed store, `offset` bytes from the page's start, or from its end where the
/// offset is negative.
void WriteIntoPage(const std::filesystem::path& database, int page, int offset, const std::string& bytes);

/// The offset in a leaf page of the table of the number of cells it holds, two bytes big-endian.
inline constexpr int kCellCountOffset = 3;

/// The rows that a plain SELECT reads from the table, or -1 where it fails.
int CountRows(const std::filesystem::path& database);

}  // namespace muster
