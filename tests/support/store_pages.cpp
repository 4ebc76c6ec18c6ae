/*
 * Damages SQLite store files in chosen ways, so that tests can see how the store copes. SQLite
 * itself is asked for the page size and for where a tree lies, and the bytes are then changed
 * through a plain file stream behind its back. The store must be closed first: with a write-ahead
 * log present, the log's pages could hide the change, so the writing helpers refuse to run.
 */
#include "support/store_pages.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace muster {
namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Connection Open(const std::filesystem::path& database) {
    sqlite3* opened = nullptr;
    // Read-only, it would leave a log behind.
    sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    return {opened, sqlite3_close};
}

/// The first column of the first row of `sql`, with `text` bound to its parameter; -1 where there is none.
int Number(sqlite3* database, const char* sql, const std::string& text = "") {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    const int number = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return number;
}

}  // namespace

void DamagePage(const std::filesystem::path& database, const std::string& tree) {
    ASSERT_FALSE(std::filesystem::exists(database.string() + "-wal")) << "the store is still open";
    const Connection connection = Open(database);
    const int page = Number(connection.get(), "SELECT rootpage FROM sqlite_master WHERE name = ?", tree);
    const int pageSize = Number(connection.get(), "PRAGMA page_size");
    // Page 1 holds the file header and the schema, and an unknown tree gives -1; neither may be
    // overwritten.
    ASSERT_GT(page, 1) << tree;
    // Opening for both reading and writing keeps the contents, where writing alone would truncate
    // the file.
    std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
    // Pages count from 1, so with pages of 4096 bytes page 3 starts at 8192.
    file.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
    file << std::string(pageSize, '\xAB');
    ASSERT_TRUE(file.flush());
}

// The leaf with the lowest number, which need not be the first in key order as in LeafPages; -1 if
// there is none.
int FirstLeafPage(const std::filesystem::path& database, const std::string& tree) {
    const Connection connection = Open(database);
    return Number(connection.get(),
                  "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY pageno LIMIT 1", tree);
}

void WriteIntoPage(const std::filesystem::path& database, int page, int offset, const std::string& bytes) {
    ASSERT_FALSE(std::filesystem::exists(database.string() + "-wal")) << "the store is still open";
    // The temporary connection closes at the end of this statement, before the file is written.
    const int pageSize = Number(Open(database).get(), "PRAGMA page_size");
    ASSERT_GT(page, 1);
    ASSERT_LE(static_cast<int>(bytes.size()), pageSize);
    std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
    // A negative offset counts back from the page's end: -8 in a page of 4096 bytes means 4088.
    file.seekp(static_cast<std::streamoff>(page - 1) * pageSize + (offset < 0 ? pageSize + offset : offset));
    file << bytes;
    ASSERT_TRUE(file.flush());
}

std::vector<int> LeafPages(const std::filesystem::path& database, const std::string& tree) {
    const Connection connection = Open(database);
    sqlite3_stmt* statement = nullptr;
    // dbstat walks the tree in the order of its keys, and names each page by the path to it.
    sqlite3_prepare_v2(connection.get(), "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, tree.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<int> pages;
    while (sqlite3_step(statement) == SQLITE_ROW) pages.push_back(sqlite3_column_int(statement, 0));
    sqlite3_finalize(statement);
    return pages;
}

namespace {

std::string ReadPage(const std::filesystem::path& database, int page, int pageSize) {
    std::ifstream file(database, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(page - 1) * pageSize);
    std::string bytes(pageSize, '\0');
    file.read(bytes.data(), pageSize);
    return bytes;
}

}  // namespace

// Both pages are read before either is written, or the second would receive its own bytes back.
// Each page stays well formed and is merely in the other's place in the tree.
void SwapPages(const std::filesystem::path& database, int first, int second) {
    const int pageSize = Number(Open(database).get(), "PRAGMA page_size");
    const std::string firstBytes = ReadPage(database, first, pageSize);
    const std::string secondBytes = ReadPage(database, second, pageSize);
    WriteIntoPage(database, first, 0, secondBytes);
    WriteIntoPage(database, second, 0, firstBytes);
}

// The offset counts from the start of the file, so this can reach page 1, which WriteIntoPage
// refuses.
void WriteIntoFile(const std::filesystem::path& database, int offset, const std::string& bytes) {
    ASSERT_FALSE(std::filesystem::exists(database.string() + "-wal")) << "the store is still open";
    std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file << bytes;
    ASSERT_TRUE(file.flush());
}

// Alters one digit of the first key found on a leaf page and leaves the page's structure intact,
// so that only the content is wrong.
void ChangeAStoredKey(const std::filesystem::path& database, int page) {
    const int pageSize = Number(Open(database).get(), "PRAGMA page_size");
    std::string bytes = ReadPage(database, page, pageSize);
    // SQLite stores these numbers with the high byte first. Without the casts, a byte from 0x80 up
    // could turn negative.
    const auto be16 = [&](int at) {
        return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
    };
    const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    constexpr int kLeafHeader = 8;
    constexpr int kKeyLength = 40;
    // A cell starts with a few numbers of a byte or two before its key.
    constexpr int kBeforeKey = 8;
    for (int cell = 0; cell < be16(kCellCountOffset); ++cell) {
        // Two-byte cell pointers follow the 8-byte header, so the pointer of cell 3 lies at 14.
        const int start = be16(kLeafHeader + 2 * cell);
        for (int at = start; at < start + kBeforeKey && at + kKeyLength <= pageSize; ++at) {
            if (!std::all_of(&bytes[at], &bytes[at + kKeyLength], isDigit)) continue;
            char& last = bytes[at + kKeyLength - 1];
            // The digit is sure to change and stays hexadecimal, so the key keeps its form.
            last = last == '0' ? '1' : '0';
            WriteIntoPage(database, page, 0, bytes);
            return;
        }
    }
    FAIL() << "page " << page << " holds no key of 40 hexadecimal digits";
}

int CountRows(const std::filesystem::path& database) {
    const Connection connection = Open(database);
    sqlite3_stmt* statement = nullptr;
    // Selecting the columns makes SQLite read the rows themselves instead of just counting
    // entries, so damage to them can come to light.
    sqlite3_prepare_v2(connection.get(), "SELECT * FROM preferences", -1, &statement, nullptr);
    int rows = 0;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        sqlite3_column_text(statement, 1);
        ++rows;
    }
    sqlite3_finalize(statement);
    // A walk that ends in an error gives -1, so a damaged table is not taken for a shorter one.
    return result == SQLITE_DONE ? rows : -1;
}

}  // namespace muster
