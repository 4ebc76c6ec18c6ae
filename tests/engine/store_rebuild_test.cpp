#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
#include <csignal>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>

#include "engine/store/file_steps.h"
#include "engine/store/player_prefs.h"
#include "engine/store/preference_store.h"
#include "support/store_pages.h"
#include "support/temp_folder.h"

namespace muster {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Has SQLite call `before` ahead of every sync of every file that it opens, for as long as it lives.
class SyncHook {
public:
    explicit SyncHook(std::function<void()> before) {
        Before() = std::move(before);
        files = *unix;
        files.zName = "sync-hook";
        files.xOpen = Open;
        sqlite3_vfs_register(&files, 1);
    }
    SyncHook(const SyncHook&) = delete;
    SyncHook& operator=(const SyncHook&) = delete;
    ~SyncHook() {
        sqlite3_vfs_unregister(&files);
        sqlite3_vfs_register(unix, 1);
        Before() = nullptr;
    }

private:
    /// A file's calls as SQLite's own file layer makes them, but for the sync.
    struct Calls {
        sqlite3_io_methods calls;
        const sqlite3_io_methods* own;
    };

    static std::function<void()>& Before() {
        static std::function<void()> before;
        return before;
    }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        sqlite3_vfs* const own = sqlite3_vfs_find("unix");
        const int result = own->xOpen(own, name, file, flags, outFlags);
        if (!file->pMethods) return result;
        static std::deque<Calls> hooked;
        // Files of different sorts have different calls.
        auto found = std::ranges::find(hooked, file->pMethods, &Calls::own);
        if (found == hooked.end()) {
            hooked.push_back({*file->pMethods, file->pMethods});
            hooked.back().calls.xSync = Sync;
            found = std::prev(hooked.end());
        }
        file->pMethods = &found->calls;
        return result;
    }

    static int Sync(sqlite3_file* file, int flags) {
        if (Before()) Before()();
        return reinterpret_cast<const Calls*>(file->pMethods)->own->xSync(file, flags);
    }

    sqlite3_vfs* const unix = sqlite3_vfs_find("unix");
    sqlite3_vfs files{};
};

constexpr int kRows = 400;

std::string Key(int number) {
    // Long keys, so that the key index spans pages.
    return fmt::format("key-{:036}", number);
}

/// Opens the store, and so rebuilds it where it is damaged, killing the process before its step `stopAt`: a sync
/// that SQLite makes, or a step of the store's own on its files. What it says goes to `log`.
[[noreturn]] void OpenKilledAtStep(const fs::path& folder, int stopAt, const StoredForms& forms = {},
                                   const fs::path& log = "/dev/null") {
    if (!std::freopen(log.c_str(), "w", stderr)) _exit(2);
    // Unbuffered, as standard error is: what was said before the kill stays said.
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    int steps = 0;
    const auto step = [&] {
        if (++steps == stopAt) raise(SIGKILL);
    };
    const SyncHook hook(step);
    file_steps::Observe([&](std::string_view, const fs::path&) { step(); });
    {
        PreferenceStore store(folder, forms);
        // As the game does once the player has seen what the start said.
        store.WordGiven();
    }
    _exit(0);
}

class StoreRebuild : public testing::TestWithParam<bool> {
protected:
    /// Saves whose key index alone is damaged, with their latest change held in the log where the test asks for it.
    void MakeDamagedSaves() {
        {
            PreferenceStore store(damaged.Path());
            for (int i = 0; i < kRows; ++i) PlayerPrefs::SetString(Key(i), "first");
            store.CommitAll();
        }
        if (GetParam()) {
            // A game killed right after its last commit leaves that commit in the log.
            const pid_t game = fork();
            if (game == 0) {
                PreferenceStore store(damaged.Path());
                PlayerPrefs::SetString(Key(0), "latest");
                store.CommitAll();
                _exit(0);
            }
            waitpid(game, nullptr, 0);
            ASSERT_TRUE(fs::exists(File(damaged) + "-wal"));
            for (const char* suffix : {"-wal", "-shm"}) fs::rename(File(damaged) + suffix, File(held) + suffix);
        }
        DamagePage(File(damaged), kKeyIndex);
        if (GetParam()) {
            for (const char* suffix : {"-wal", "-shm"}) fs::rename(File(held) + suffix, File(damaged) + suffix);
        }
        fs::remove(damaged.Path() / "preferences.lock");
    }

    void PutDamagedSaves() {
        fs::remove_all(saves.Path());
        fs::copy(damaged.Path(), saves.Path());
    }

    static std::string File(const TempFolder& folder) { return (folder.Path() / "preferences.db").string(); }

    TempFolder damaged;
    TempFolder held;
    TempFolder saves;
};

TEST_P(StoreRebuild, AKillAtAnyStepLeavesTheNextStartEveryRowAndTheDamagedFilesWithTheirLog) {
    MakeDamagedSaves();
    const std::string latest = GetParam() ? "latest" : "first";
    int stopAt = 1;
    for (bool killed = true; killed; ++stopAt) {
        PutDamagedSaves();
        const pid_t game = fork();
        if (game == 0) OpenKilledAtStep(saves.Path(), stopAt);
        int status = 0;
        waitpid(game, &status, 0);
        killed = WIFSIGNALED(status);
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << stopAt;

        // The next start.
        testing::internal::CaptureStderr();
        const PreferenceStore store(saves.Path());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("fresh"))) << stopAt;
        ASSERT_EQ(PlayerPrefs::GetString(Key(0)), latest) << "killed before step " << stopAt << ": " << log;
        ASSERT_EQ(PlayerPrefs::GetString(Key(kRows - 1)), "first") << stopAt;
        EXPECT_TRUE(ReadFile(File(saves) + ".damaged-1") == ReadFile(File(damaged))) << stopAt;
        if (GetParam()) {
            EXPECT_TRUE(ReadFile(File(saves) + ".damaged-1-wal") == ReadFile(File(damaged) + "-wal")) << stopAt;
        }
        EXPECT_FALSE(fs::exists(File(saves) + ".damaged-2")) << stopAt;
    }
    // Every file step of the rebuild and every sync of the new file was a place to stop.
    EXPECT_GT(stopAt, 12);
    RecordProperty("kill points", stopAt - 1);
}

TEST_P(StoreRebuild, AKillAtAnyStepOfAFreshStartLeavesWordThatNotAllValuesCouldBeRead) {
    MakeDamagedSaves();
    // A row of a form that the game does not write: not all of them can be kept.
    const StoredForms forms{.isKey = [](std::string_view key) { return key != Key(1); }};
    const fs::path said = held.Path() / "said";
    int stopAt = 1;
    for (bool killed = true; killed; ++stopAt) {
        PutDamagedSaves();
        const pid_t game = fork();
        if (game == 0) OpenKilledAtStep(saves.Path(), stopAt, forms, said);
        int status = 0;
        waitpid(game, &status, 0);
        killed = WIFSIGNALED(status);

        testing::internal::CaptureStderr();
        const PreferenceStore store(saves.Path(), forms);
        // Whichever start got there: the one that was killed, or the next.
        const std::string log = ReadFile(said) + testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, testing::HasSubstr("not all of their values")) << "killed before step " << stopAt;
        EXPECT_THAT(log, testing::HasSubstr("starts fresh")) << "killed before step " << stopAt;
        ASSERT_FALSE(PlayerPrefs::HasKey(Key(0))) << stopAt;
        EXPECT_TRUE(ReadFile(File(saves) + ".damaged-1") == ReadFile(File(damaged))) << stopAt;
    }
    EXPECT_GT(stopAt, 12);
    RecordProperty("kill points", stopAt - 1);
}

TEST_P(StoreRebuild, TwoStartsKilledAtAnyStepsLeaveTheWordOfAFreshStartUntilAStartHasGivenIt) {
    MakeDamagedSaves();
    const StoredForms forms{.isKey = [](std::string_view key) { return key != Key(1); }};
    const fs::path said = held.Path() / "said";
    const fs::path word = File(saves) + ".rebuild-word";
    const auto says = [](const std::string& log) {
        return log.find("not all of their values") != std::string::npos &&
               log.find("starts fresh") != std::string::npos;
    };
    /// Starts the game, killed before its step `stopAt`: whether it was killed, and what it said.
    const auto start = [&](int stopAt) {
        const pid_t game = fork();
        if (game == 0) OpenKilledAtStep(saves.Path(), stopAt, forms, said);
        int status = 0;
        waitpid(game, &status, 0);
        return std::pair{WIFSIGNALED(status), ReadFile(said)};
    };
    int tried = 0;
    bool firstKilled = true;
    for (int first = 1; firstKilled; ++first) {
        bool secondKilled = true;
        for (int second = 1; secondKilled; ++second) {
            PutDamagedSaves();
            const auto [killedFirst, firstLog] = start(first);
            // A start has given the word where it said it and let go of it; until then, every start owes it.
            bool given = says(firstLog) && !fs::exists(word);
            const auto [killedSecond, secondLog] = start(second);
            firstKilled = killedFirst;
            secondKilled = killedSecond;
            given = given || (says(secondLog) && !fs::exists(word));

            testing::internal::CaptureStderr();
            PreferenceStore store(saves.Path(), forms);
            const std::string log = testing::internal::GetCapturedStderr();
            store.WordGiven();
            EXPECT_TRUE(given || says(log)) << "killed before step " << first << ", then before step " << second;
            ASSERT_FALSE(PlayerPrefs::HasKey(Key(0))) << first << ", then " << second;
            EXPECT_TRUE(ReadFile(File(saves) + ".damaged-1") == ReadFile(File(damaged))) << first << ", " << second;
            ++tried;
            // A first start that ran to its end left the second nothing to stop in.
            if (!firstKilled) break;
        }
    }
    // Once given, the word is said no more.
    testing::internal::CaptureStderr();
    {
        const PreferenceStore store(saves.Path(), forms);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("values")));
    EXPECT_GT(tried, 12 * 12);
    RecordProperty("pairs of kills", tried);
}

INSTANTIATE_TEST_SUITE_P(LatestChangeInTheLogOrNot, StoreRebuild, testing::Bool());

}  // namespace
}  // namespace muster
