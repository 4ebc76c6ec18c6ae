/*
 * Checks the digest that stands for the contents of a folder, and the store that remembers by name
 * which checks have passed. The tests work on real files in temporary folders. Between them they
 * cover changes that a digest must notice, the removal of the oldest marks, and a store that
 * cannot be written.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/digest.h"
#include "engine/core/pass_marks.h"
#include "support/temp_folder.h"

namespace muster {
namespace {

namespace fs = std::filesystem;

std::string FolderDigest(const fs::path& folder) {
    Digest digest;
    digest.AddFolder(folder.string());
    return digest.Hex();
}

TEST(Digest, TellsApartEveryChangeToAFolder) {
    const TempFolder folder;
    // Replaces the file if it exists. The stream is a temporary that closes at the end of its
    // statement, so the text is in the file before a digest is taken.
    const auto write = [&](const char* name, const char* text) {
        fs::create_directories((folder.Path() / name).parent_path());
        std::ofstream(folder.Path() / name) << text;
    };
    write("troops/Knight.json", "{}");
    write("camp.json", R"({"a": 1})");
    const std::string first = FolderDigest(folder.Path());
    // A trailing slash names the same folder and must not change the digest.
    EXPECT_EQ(FolderDigest(folder.Path().string() + "/"), first);

    // The changes build on one another: each one starts from the folder as the one before left it.
    const std::function<void()> changes[] = {
        [&] { write("camp.json", R"({"a": 2})"); },
        [&] { write("camp.json", R"({"a": 1} )"); },
        [&] { fs::rename(folder.Path() / "camp.json", folder.Path() / "camps.json"); },
        [&] { write("troops/Archer.json", ""); },
        [&] { fs::remove(folder.Path() / "troops/Knight.json"); },
    };
    std::set<std::string> seen{first};
    for (const auto& change : changes) {
        change();
        // Insertion fails for a digest seen before, so each state is compared with all earlier
        // ones, not just the last.
        EXPECT_TRUE(seen.insert(FolderDigest(folder.Path())).second);
    }

    // The same bytes, shared out between the same files otherwise.
    write("camp.json", "ab");
    write("camps.json", "");
    const std::string before = FolderDigest(folder.Path());
    write("camp.json", "a");
    write("camps.json", "b");
    // A digest of the joined contents alone could not tell these two apart, so where one file ends
    // and the next begins must count as well.
    EXPECT_NE(FolderDigest(folder.Path()), before);
}

TEST(Digest, TheProgramHasABuildId) {
    EXPECT_THAT(ProgramBuildId(), testing::MatchesRegex("[0-9a-f]{16,}"));
}

TEST(PassMarks, RemembersOnlyWhatPassedAndForgetsTheOldest) {
    const TempFolder folder;
    const PassMarks marks(folder.Path() / "checked");
    EXPECT_FALSE(marks.Passed("a1"));
    marks.Remember("a1");
    EXPECT_TRUE(marks.Passed("a1"));
    EXPECT_FALSE(marks.Passed("b2"));
    EXPECT_FALSE(marks.Passed(""));

    for (int i = 0; i < PassMarks::kKept; ++i) {
        // Marks written in quick succession could carry the same time, so this one is made clearly
        // the oldest. The call throws if the file is missing, so the loop also shows that the mark
        // survives until the last round, when one more than kKept would be held.
        fs::last_write_time(folder.Path() / "checked/a1", fs::file_time_type::clock::now() - std::chrono::hours(1));
        marks.Remember(fmt::format("v{}", i));
    }
    EXPECT_FALSE(marks.Passed("a1"));
    EXPECT_TRUE(marks.Passed("v0"));
    // Counts the files themselves, since a mark that is merely ignored would still take up space.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path() / "checked"), fs::directory_iterator()),
              PassMarks::kKept);
}

TEST(PassMarks, AFolderThatCannotBeWrittenRemembersNothing) {
    const TempFolder folder;
    std::ofstream(folder.Path() / "file") << "in the way";
    // A regular file stands where a folder is needed, so the store's folder cannot be created.
    // Losing a mark is harmless, so remembering must not throw.
    const PassMarks marks(folder.Path() / "file/checked");
    EXPECT_NO_THROW(marks.Remember("a1"));
    EXPECT_FALSE(marks.Passed("a1"));
}

}  // namespace
}  // namespace muster
