#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

/// The numbers of the leaf pages of the table or index `tree` of a closed store, in the order of their keys.
std::vector<int> LeafPages(const std::filesystem::path& database, const std::string& tree);

/// Gives each of the pages `first` and `second` of a closed store what the other held.
void SwapPages(const std::filesystem::path& database, int first, int second);

/// Writes `bytes` into a closed store, `offset` bytes from its start, as into its header.
void WriteIntoFile(const std::filesystem::path& database, int offset, const std::string& bytes);

/// Changes the last digit of the first key of 40 hexadecimal digits that the cells of leaf page `page` hold, in the
/// order of its cells, into another such digit.
void ChangeAStoredKey(const std::filesystem::path& database, int page);

/// The offset in a store's header of the number of its free pages, four bytes big-endian.
inline constexpr int kFreePageCount = 36;

/// The offset in a leaf page of the table of the number of cells it holds, two bytes big-endian.
inline constexpr int kCellCountOffset = 3;

/// The rows that a plain SELECT reads from the table, or -1 where it fails.
int CountRows(const std::filesystem::path& database);

}  // namespace muster
