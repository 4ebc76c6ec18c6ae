/*
 * Runs the preference store on real files in a temporary folder and checks what a later start
 * finds there. Values go in through the static PlayerPrefs calls, which work on the store that is
 * alive, and reach the file at CommitAll or when a frame ends. Disk faults, damaged pages and
 * killed child processes disturb that path, and the tests then look at the file, at a newly opened
 * store or at the error thrown. The last tests put EncryptedPrefs on top and look beneath it,
 * through PlayerPrefs, at the stored keys and values.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/store/encrypted_prefs.h"
#include "engine/store/player_prefs.h"
#include "engine/store/preference_store.h"
#include "engine/store/prefs_cipher.h"
#include "playtest/disk_faults.h"
#include "support/store_pages.h"
#include "support/temp_folder.h"

namespace muster {
namespace {

using playtest::DiskFault;
using playtest::ScopedDiskFault;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Read as binary, so that two files compare byte for byte. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class StoreTest : public testing::Test {
protected:
    // Goes past PlayerPrefs to the file, so changes that still wait for a commit do not show here.
    Preferences OnDisk() const { return PreferenceFile(file).ReadAll(); }

    TempFolder folder;
    // Built from `folder`, which therefore has to be declared first.
    std::filesystem::path file = folder.Path() / "preferences.db";
};

TEST_F(StoreTest, ValuesKeepTheirTypesAcrossARestart) {
    // The length is spelled out because of the zero byte after "it's": without it the string would
    // end after 4 of its 34 characters.
    const std::string text("it's\0 \"12\"; DROP TABLE preferences", 34);
    {
        PreferenceStore store(folder.Path());
        PlayerPrefs::SetInt("int", -7);
        PlayerPrefs::SetFloat("float", 2.0f);
        PlayerPrefs::SetString("digits", "12");
        PlayerPrefs::SetString("text", text);
        store.CommitAll();
    }
    PreferenceStore store(folder.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("int"), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("float"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("digits"), "12");
    EXPECT_EQ(PlayerPrefs::GetString("text"), text);
    // A string of digits is not turned into a number: asked for as an int, "12" gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("digits", 5), 5);

    PlayerPrefs::DeleteKey("int");
    store.CommitAll();
    EXPECT_EQ(OnDisk().size(), 3u);
    PlayerPrefs::DeleteAll();
    store.CommitAll();
    EXPECT_TRUE(OnDisk().empty());
}

TEST_F(StoreTest, AFlushCommitsItsWholeFrameWhenTheFrameEnds) {
    PreferenceStore store(folder.Path());
    PlayerPrefs::SetInt("earlier", 1);
    store.EndFrame();
    PlayerPrefs::SetInt("price", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("goods", 1);
    // Nothing is written yet: the first frame ended without a flush, and Save by itself only asks
    // for one at the end of its frame.
    EXPECT_TRUE(OnDisk().empty());
    store.EndFrame();
    // "earlier" waited from the frame before, and "goods" goes along although it was set after
    // Save.
    EXPECT_EQ(OnDisk().size(), 3u);
}

TEST_F(StoreTest, ChangesThatCannotBeWrittenWaitAndAreTriedAgainUntilTheyAre) {
    PreferenceStore store(folder.Path());
    PlayerPrefs::SetInt("before", 1);
    store.CommitAll();
    // Held in an optional so that the disk can be given room again in the middle of the test.
    std::optional<ScopedDiskFault> full(DiskFault::Full);
    testing::internal::CaptureStderr();
    PlayerPrefs::SetInt("price", 1);
    PlayerPrefs::Save();
    store.EndFrame(0.02f);
    ASSERT_TRUE(store.WriteError());
    EXPECT_THAT(*store.WriteError(), HasSubstr("full"));
    store.EndFrame(0.5f);
    store.EndFrame(0.6f);
    const std::string log = testing::internal::GetCapturedStderr();
    // Three frames ended on a full disk, yet the failure is logged once and not frame by frame.
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;

    full.reset();
    PlayerPrefs::SetInt("goods", 1);
    store.EndFrame(0.5f);
    // There is room again, but half a second is too soon for the next try: the error stands and
    // the file holds "before" alone.
    EXPECT_TRUE(store.WriteError());
    EXPECT_EQ(OnDisk().size(), 1u);
    // No flush is asked for, and yet the next try writes all that waited.
    store.EndFrame(0.5f);
    EXPECT_FALSE(store.WriteError());
    EXPECT_EQ(OnDisk(), (Preferences{{"before", 1}, {"price", 1}, {"goods", 1}}));
}

TEST_F(StoreTest, AFailedCommitGoesWithTheNext) {
    PreferenceStore store(folder.Path());
    const auto execute = [&](const char* sql) {
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    };
    // ABORT undoes only the statement that failed and leaves the transaction open, so a row for
    // "a" written before it would stay unless the store rolled back.
    execute("CREATE TRIGGER jam BEFORE INSERT ON preferences WHEN new.key = 'b' BEGIN SELECT RAISE(ABORT, ''); END");
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    store.CommitAll();
    EXPECT_TRUE(OnDisk().empty());
    execute("DROP TRIGGER jam");
    // Neither key is set again, so both rows must come from what the failed commit kept waiting.
    store.CommitAll();
    EXPECT_EQ(OnDisk().size(), 2u);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideUnchangedAndItsRowsKeptOnlyWhereEveryOneOfThemReads) {
    const std::string value(60, 'x');
    // Keys of digits only, and values of 60 letters.
    const StoredForms forms{
        .isKey = [](std::string_view key) { return !key.empty() && std::ranges::all_of(key, ::isdigit); },
        .opens = [&](std::string_view, const PreferenceValue& stored) { return stored == PreferenceValue(value); },
    };
    {
        PreferenceStore store(folder.Path());
        // Enough rows to fill several leaves, so that one can be damaged while others stay whole,
        // and two can be swapped.
        for (int i = 0; i < 400; ++i) PlayerPrefs::SetString(std::to_string(i), value);
        store.CommitAll();
    }
    const std::string sound = ReadFile(file);
    const int leaf = FirstLeafPage(file, "preferences");
    // Damages the real file, takes a copy of the result and puts the sound bytes back, so that
    // each case carries its own damage only.
    const auto damaged = [&](const std::function<void()>& damage) {
        damage();
        const std::string bytes = ReadFile(file);
        std::ofstream(file, std::ios::binary) << sound;
        return bytes;
    };
    // A negative offset counts from the end of the page: -1500 with 1500 bytes overwrites exactly
    // its tail.
    const auto inLeaf = [&](int offset, const std::string& bytes) {
        return damaged([&] { WriteIntoPage(file, leaf, offset, bytes); });
    };
    const struct {
        const char* damage;
        std::string bytes;
        // Whether SQLite can count the rows without an error. Where it can and rows are still
        // lost, the store has to notice the loss by itself.
        bool readsWithoutComplaint;
        // Either all 400 or none: a store with some of its rows missing is not kept.
        std::size_t rowsKept;
    } cases[] = {
        {"no database", "this is no database, however long one looks at it", false, 0},
        {"half of it", sound.substr(0, sound.size() / 2), false, 0},
        {"the table's first page", damaged([&] { DamagePage(file, "preferences"); }), false, 0},
        // Rows without a key or value.
        {"the end of a leaf of the table, zeroed", inLeaf(-1500, std::string(1500, '\0')), true, 0},
        // Keys cut short, and values with holes.
        {"the middle of a leaf of the table, zeroed", inLeaf(2000, std::string(40, '\0')), true, 0},
        {"a leaf of the table that lost cells", inLeaf(kCellCountOffset, std::string("\0\1", 2)), true, 0},
        {"the key index's first page", damaged([&] { DamagePage(file, kKeyIndex); }), true, 400},
        // Every row still reads, from pages out of the order of their row numbers.
        {"the first two leaves of the table swapped", damaged([&] {
             const std::vector<int> leaves = LeafPages(file, "preferences");
             SwapPages(file, leaves.at(0), leaves.at(1));
         }),
         true, 400},
        {"the header's count of free pages",
         damaged([&] { WriteIntoFile(file, kFreePageCount, std::string("\0\0\0\x7f", 4)); }), true, 400},

        // Nothing then names what the lost cells held but the table's own pages.
        {"a leaf of the table that lost cells, and the key index's first page", damaged([&] {
             // The two bytes are a big-endian 1, so the page claims a single cell. The length is
             // given because the first byte is zero.
             WriteIntoPage(file, leaf, kCellCountOffset, std::string("\0\1", 2));
             DamagePage(file, kKeyIndex);
         }),
         true, 0},
    };
    // Files set aside earlier stay in the folder, so the numbers run on from .damaged-1 for the
    // first case to .damaged-10 for the last.
    int number = 0;
    for (const auto& [damage, bytes, readsWithoutComplaint, rowsKept] : cases) {
        std::ofstream(file, std::ios::binary) << bytes;
        ASSERT_EQ(CountRows(file) >= 0, readsWithoutComplaint) << damage;
        testing::internal::CaptureStderr();
        PreferenceStore store(folder.Path(), forms);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr(rowsKept ? "all 400 of their values could still be read" : "starts fresh"))
            << damage;
        // As the game does once it has shown that word.
        store.WordGiven();
        EXPECT_TRUE(ReadFile(file.string() + ".damaged-" + std::to_string(++number)) == bytes) << damage;
        EXPECT_EQ(PlayerPrefs::GetString("399"), rowsKept ? value : "") << damage;
        PlayerPrefs::SetInt("fresh", 1);
        store.CommitAll();
        // The one more is "fresh", which gives 401 rows or 1. Its key is not made of digits, so
        // the forms do not hold back what the game writes.
        EXPECT_EQ(OnDisk().size(), rowsKept + 1) << damage;
    }
}

TEST_F(StoreTest, SavesThatCannotBeWrittenStopTheStartAndAreNamed) {
    {
        PreferenceStore store(folder.Path());
        PlayerPrefs::SetInt("kept", 1);
        store.CommitAll();
    }
    // A log and its index that the player may read but not write, as `install -m 444 /dev/null` leaves them.
    for (const char* suffix : {"-wal", "-shm"}) std::ofstream(file.string() + suffix).flush();
    {
        const ScopedDiskFault readOnly(DiskFault::ReadOnlyLog);
        EXPECT_THAT([&] { PreferenceStore store(folder.Path()); },
                    ThrowsMessage<StoreError>(AllOf(HasSubstr("cannot be written"), HasSubstr(file.string()))));
    }
    {
        // The start that failed has let go of the folder and left the saved value as it was.
        const PreferenceStore store(folder.Path());
        EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    }
    // Nor is a damaged store set aside where no new one can be written.
    DamagePage(file, kKeyIndex);
    const std::string damaged = ReadFile(file);
    {
        const ScopedDiskFault full(DiskFault::Full);
        EXPECT_THAT([&] { PreferenceStore store(folder.Path()); },
                    ThrowsMessage<StoreError>(HasSubstr("cannot be written")));
    }
    // The damaged file keeps its name and its bytes, so a later start with room on the disk can
    // still try the rebuild.
    EXPECT_TRUE(ReadFile(file) == damaged);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));

    // A plain file stands where a parent folder is needed, so the folder for the saves cannot be
    // made.
    std::ofstream(folder.Path() / "plain") << "a file";
    EXPECT_THAT([&] { PreferenceStore store(folder.Path() / "plain" / "saves"); },
                ThrowsMessage<StoreError>(HasSubstr("plain/saves")));
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_THAT([&] { PreferenceStore store(folder.Path()); }, ThrowsMessage<StoreError>(HasSubstr("preferences.db")));
}

TEST_F(StoreTest, AFullDiskAtTheStartIsNamedAsSuch) {
    {
        PreferenceStore store(folder.Path());
        PlayerPrefs::SetInt("kept", 1);
        store.CommitAll();
    }
    // One folder already has saves and the other has yet to be made; both must lead to the same
    // error.
    for (const std::filesystem::path& saves : {folder.Path(), folder.Path() / "new"}) {
        const ScopedDiskFault full(DiskFault::Full);
        EXPECT_THAT([&] { PreferenceStore store(saves); },
                    ThrowsMessage<DiskFullError>(AllOf(HasSubstr("the disk is full"), HasSubstr(saves.string()),
                                                       testing::Not(HasSubstr("writable")))))
            << saves;
    }
    const PreferenceStore store(folder.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
}

TEST_F(StoreTest, OneStoreAtATimeHoldsTheFolderAndAKilledOneLetsGo) {
    {
        const PreferenceStore first(folder.Path());
        // The folder is refused even to a second store in the same process.
        EXPECT_THAT([&] { PreferenceStore second(folder.Path()); },
                    ThrowsMessage<FolderInUseError>(HasSubstr("in use by another game")));
    }
    // The child writes a byte once its store is open. Without that signal the parent might try the
    // folder before it is held.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    if (game == 0) {
        const PreferenceStore store(folder.Path());
        if (write(ready[1], "!", 1) != 1) _exit(1);
        // Keeps the store open until the kill, so that its destructor never gets to release the
        // folder.
        pause();
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_THAT([&] { PreferenceStore store(folder.Path()); }, ThrowsMessage<FolderInUseError>(HasSubstr("in use")));
    kill(game, SIGKILL);
    // Waits until the process is really gone, since its hold on the folder ends with it.
    waitpid(game, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_NO_THROW(PreferenceStore store(folder.Path()));
}

constexpr int kKeysPerFrame = 40;

/// Writes each frame's number under many keys, flushing half way, and reports each frame that has ended.
[[noreturn]] void WriteFramesForEver(const std::filesystem::path& folder, int report) {
    PreferenceStore store(folder);
    // Goes on from the last frame in the file. In an empty store key "0" reads as 0, so the first
    // frame is 1.
    for (int frame = PlayerPrefs::GetInt("0") + 1;; ++frame) {
        for (int key = 0; key < kKeysPerFrame; ++key) {
            PlayerPrefs::SetInt(std::to_string(key), frame);
            // Between 500 and 799 letters, so a frame writes at least 20,000 of them and a kill
            // has time to land in the middle.
            PlayerPrefs::SetString("bulk" + std::to_string(key), std::string(500 + frame % 300, 'x'));
            // A commit made right here would leave keys 0 to 20 with the new number and 21 to 39
            // with the old one, which the test would see.
            if (key == kKeysPerFrame / 2) PlayerPrefs::Save();
        }
        store.EndFrame();
        // Sent only after EndFrame, so a number that the parent has read belongs to a frame
        // already committed.
        if (write(report, &frame, sizeof frame) < 0) _exit(1);
    }
}

TEST_F(StoreTest, AProcessKilledAtRandomLeavesWholeFrames) {
    RandomGenerator random(7);
    for (int round = 0; round < 40; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = fork();
        if (writer == 0) WriteFramesForEver(folder.Path(), reports[1]);
        // With the parent's copy of the writing end closed, read returns 0 if the writer dies
        // early, instead of blocking for ever.
        close(reports[1]);

        int reported = 0;
        for (int frames = random.Range(0, 20); frames > 0; --frames)
            ASSERT_GT(read(reports[0], &reported, sizeof reported), 0);
        // A further random delay, so that the kill can fall anywhere within a frame.
        usleep(random.Range(0, 2000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(reports[0]);

        const PreferenceStore store(folder.Path());
        const int frame = PlayerPrefs::GetInt("0");
        // May be higher than the last report read, as the writer runs on until the kill, but a
        // lower number would mean a lost frame.
        ASSERT_GE(frame, reported);
        for (int key = 1; key < kKeysPerFrame; ++key) ASSERT_EQ(PlayerPrefs::GetInt(std::to_string(key)), frame);
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
}

// The stored forms below come from the command line:
//   printf %s SALTKEY | openssl sha1
//   printf %s VALUE | openssl enc -aes-256-ecb -K KEY_IN_HEX -base64 -A
class EncryptedPrefsTest : public testing::Test {
protected:
    // The stored key under which SetInt puts "Gold".
    static constexpr char kGold[] = "93b9b83dd7b2c57f5b7270c9bf0d75eb3818ae1f";

    PreferenceStore store;
    // The first string is 32 characters long, the 256 bits that an AES-256 key takes.
    PrefsCipher cipher{{"0123456789abcdefFEDCBA9876543210", "textsalt", "int-salt", "floatslt", "boolsalt"}};
};

TEST_F(EncryptedPrefsTest, StoredFormsMatchTheCommandLine) {
    const struct {
        const char *key, *text, *storedKey, *stored;
    } texts[] = {
        {"Grid1", ".|-2|3|Archer.|0|0|Knight", "5128219bbb3706390788660fcdb6e74f691dbe1a",
         "MepxShk+emUdbzX+TajDH7m/R/SDE2dAotXmtocQx1s="},
        {"", "Zoë, sixteen b.", "43e0238785daae5c8cffd31ab497810fab40488a",
         "6cgdgw6VSN52Jxx9B1YMNl8L7aYwqr9tcsc5e3t+is0="},
        {"PvPCode", "", "4de7f1c274f51c45847e61ed885423c961de141f", ""},
    };
    for (const auto& [key, text, storedKey, stored] : texts) {
        EncryptedPrefs::SetString(key, text);
        // The default tells a missing key from an empty value, which is what the empty text is
        // stored as.
        EXPECT_EQ(PlayerPrefs::GetString(storedKey, "missing"), stored);
        EXPECT_EQ(EncryptedPrefs::GetString(key), text);
    }
    for (const auto& [value, stored] :
         {std::pair{0, "7VVFsX9lmwvHZU+Zzht6xg=="}, {INT_MIN, "vXSDWYSTLpE3SrhNI4LtUA=="}}) {
        EncryptedPrefs::SetInt("Gold", value);
        EXPECT_EQ(PlayerPrefs::GetString(kGold), stored);
        EXPECT_EQ(EncryptedPrefs::GetInt("Gold", 9), value);
    }
}

TEST_F(EncryptedPrefsTest, UnreadableValuesReadAsTheDefaultAndStay) {
    const char* const notANumber = "hKdOFNyYXKvRNx3yp0IzFw==";
    // Each one fails differently: "AAAA", for one, is good base64 but gives 3 bytes, where AES
    // works on blocks of 16.
    for (const char* stored : {"", "not base64!", "====", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA==", notANumber}) {
        PlayerPrefs::SetString(kGold, stored);
        EXPECT_EQ(EncryptedPrefs::GetInt("Gold", 9), 9) << stored;
        EXPECT_TRUE(EncryptedPrefs::HasKey("Gold"));
    }
}

TEST_F(EncryptedPrefsTest, AKeyIsPresentUnderAnyTypeButReadOnlyAsItsOwn) {
    EncryptedPrefs::SetInt("Gold", 3);
    // The type is part of the stored key, so the int is not found when a string is asked for.
    EXPECT_EQ(EncryptedPrefs::GetString("Gold"), "");
    // Placed directly under stored keys with nothing in them: HasKey must go by the key alone.
    PlayerPrefs::SetString("c3b9c31a0317edd6e4b2eda55baf43be0547061e", "");
    PlayerPrefs::SetString("c3248fbf2a9ef82f9e296e419edb91d3b73f6e99", "");
    for (const char* key : {"Gold", "X", "Y"}) EXPECT_TRUE(EncryptedPrefs::HasKey(key)) << key;
    EXPECT_FALSE(EncryptedPrefs::HasKey("Gems"));
}

TEST(CipherSettingsTest, AKeyOfTheWrongLengthIsRefusedByName) {
    const Settings settings({"cipher_key=short"});
    // FromSettings is handed over uncalled; the matcher calls it, while `settings` is alive.
    EXPECT_THAT(CipherSettings::FromSettings, ThrowsMessage<DataError>(HasSubstr("cipher_key")));
}

}  // namespace
}  // namespace muster
