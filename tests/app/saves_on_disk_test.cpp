/*
 * Drives the game by scripted commands against a preference database on disk, and checks what
 * becomes of the saves when writing fails, when the file is damaged and when a second game opens
 * it. The damage tests play, quit and end the session, alter the closed file, and then launch
 * again on it. Tests that run through several cases point options.launch.saves at a new temporary
 * folder each time, so that no case starts from the saves of the one before.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/gui/in_play.h"
#include "engine/gui/inspection.h"
#include "engine/gui/label.h"
#include "engine/gui/pointer_router.h"
#include "engine/store/preference_store.h"
#include "playtest/disk_faults.h"
#include "state/saved_forms.h"
#include "support/game_fixture.h"
#include "support/store_pages.h"

namespace muster {
namespace {

using playtest::DiskFault;
using playtest::ScopedDiskFault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class SavesOnDisk : public GameFixture {
protected:
    std::filesystem::path Database() const { return options.launch.saves / "preferences.db"; }

    /// What the audit finds that the notice covers, or "unseen" while it is not seen.
    std::vector<std::string> UnderTheNotice() {
        // A notice that is missing or hidden gives "unseen" and not an empty list, so a test that
        // expects nothing covered also fails when there is no notice at all.
        const Widget* notice = FindWidget("saveNotice_Gui.notice_Txt");
        if (!notice || !notice->IsShown()) return {"unseen"};
        std::vector<std::string> covered;
        // The audit reports faults of other sorts too, so only those whose text begins with the
        // notice's own prefix are kept.
        for (const Json& fault : Play("audit")) {
            if (fault.get<std::string>().starts_with("the save notice")) covered.push_back(fault);
        }
        return covered;
    }

    /// The small pictures in play, such as icons and bars, that the notice lies on.
    std::vector<std::string> PicturesUnderTheNotice() {
        const Widget* icon = FindWidget("saveNotice_Gui.icon");
        if (!icon || !icon->IsShown()) return {"unseen"};
        // The icon's parent is taken as the whole notice. The cast to a reference throws if that
        // parent is no widget, so a changed layout fails loudly here.
        const Widget& panel = dynamic_cast<const Widget&>(*icon->Parent());
        std::vector<std::string> covered;
        for (const InPlay& picture : PicturesInPlay(panel.ScreenRect().Size())) {
            // The notice's own pictures always overlap its panel, so those inside it are left out.
            // Any overlap of another picture counts, however small.
            if (!IsWithin(picture.widget, panel) && !panel.ScreenRect().Overlap(picture.rect).IsEmpty())
                covered.push_back(picture.widget->name);
        }
        return covered;
    }
};

/// A player some way into the game, with some of each sort of save.
constexpr std::string_view kSomeProgress =
    "preset TermsAccepted 1\n preset TutorialStep 10\n preset LevelsCompleted 5\n preset PlayerLevel 3\n"
    "preset ArmyValues_Archer 2|1|True\n preset ArmyValues_Knight 2|2|True\n preset ArmyValues_Spear_Man 2|0|True\n"
    "preset ArmyValues_Musketeer 2|0|True\n preset ArmyValues_Shield_Man 1|1|True\n preset ArmyValues_Crossbow "
    "1|1|True\n"
    "preset Grid1 .|3|-1|Knight.|3|0|Knight.|3|1|Knight.|2|-1|Spear_Man.|2|0|Spear_Man.|2|1|Spear_Man.|0|-1|Archer."
    "|0|0|Archer.|0|1|Archer.|-1|0|Musketeer.|-1|1|Musketeer\n preset Gold 12345\n launch\n until Camp_Gui\n wait 1";

TEST_F(SavesOnDisk, ALogThatThePlayerMayNotWriteStopsTheGameAtItsStart) {
    LaunchToCamp();
    EndSession();
    // Opening a file for output makes it if it is gone and empties it if it is there, so the
    // launch finds both of the database's side files present. The session must have ended first,
    // or the game would still be using them.
    for (const char* suffix : {"-wal", "-shm"}) std::ofstream(Database().string() + suffix).flush();
    const ScopedDiskFault readOnly(DiskFault::ReadOnlyLog);
    EXPECT_THAT([&] { Play("launch"); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
}

TEST_F(SavesOnDisk, TheNoticeShowsInEveryScreenCoveringNothingInPlayAndGoesOnceAWriteSucceeds) {
    // The steps form one tour: each starts on the screen that the step before it left, so their
    // order matters. The levels battle is played to its results and back to the camp before the
    // other panels are opened.
    const char* const screens[] = {
        "place Knight 2 2",
        "tap camp_Gui.shop_Btn",
        "back",
        "tap camp_Gui.levels_Btn",
        "tap levels_Gui.inspect_Btn",
        "tap levels_Gui.battle_Btn\n wait 3",
        "until Results_Gui 120\n wait 3",
        "tap results_Gui.continue_Btn\n collect\n until Camp_Gui",

        "tap camp_Gui.collection_Btn",
        "back",
        "tap camp_Gui.extras_Btn",
        "back",
        "tap camp_Gui.settings_Btn",
        "back",
        "tap camp_Gui.siege_Btn",
        "tap siege_Gui.inspect_Btn\n wait 3.5",
        "tap siege_Gui.battle_Btn\n wait 6",
    };
    // Each screen size plays the tour on saves of its own, because the tour itself changes the
    // army and the progress.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2340, 1080}}) {
        const TempFolder device;
        options.launch.saves = device.Path();
        options.launch.width = width;
        options.launch.height = height;
        Play(
            "preset TermsAccepted 1\n preset TutorialStep 10\n preset PlayerLevel 20\n preset LevelsCompleted 30\n"
            "preset SiegesCompleted 3\n launch\n until Camp_Gui\n wait 1");
        {
            // The fault begins only when the camp is up, so the launch and the preset progress
            // meet a working disk. It ends with this block, which lets the wait below see the
            // notice go.
            const ScopedDiskFault full(DiskFault::Full);
            for (const char* screen : screens) {
                Play(std::string(screen) + "\n wait 0.5");
                EXPECT_THAT(UnderTheNotice(), IsEmpty()) << width << "x" << height << ", after " << screen;
                // These screens have room to leave their icons and bars uncovered too.
                EXPECT_THAT(PicturesUnderTheNotice(), IsEmpty()) << width << "x" << height << ", after " << screen;
            }
        }
        // With the disk working again the notice has 1.1 seconds to go, and "unseen" is now the
        // answer wanted.
        Play("wait 1.1");
        EXPECT_THAT(UnderTheNotice(), ElementsAre("unseen"));
        EndSession();
    }
}

TEST_F(SavesOnDisk, AQuitThatCannotSaveItsLastChangesSaysSo) {
    LaunchToCamp();
    // The fault must be in place before the troop is placed, or that change could reach the disk
    // and leave the quit with nothing to fail on.
    const ScopedDiskFault full(DiskFault::Full);
    Play("place Knight 2 2");
    EXPECT_THAT([&] { Play("quit"); }, ThrowsMessage<std::runtime_error>(HasSubstr("without saving")));
}

TEST_F(SavesOnDisk, DamagesThatLeaveEveryRowReadableCostNoProgress) {
    const struct {
        const char* damage;
        std::function<void(const std::filesystem::path&)> apply;
    } cases[] = {
        {"the key index's first page", [](const auto& saves) { DamagePage(saves, kKeyIndex); }},
        // Into a key that the game never writes: it is the index that is damaged, not the table.
        {"a key of the key index changed into another of its form",
         [](const auto& saves) { ChangeAStoredKey(saves, LeafPages(saves, kKeyIndex).at(0)); }},
        {"the first two leaves of the table swapped",
         [](const auto& saves) {
             const std::vector<int> leaves = LeafPages(saves, "preferences");
             // A swap needs two leaves, so the sample progress has to fill more than one page of
             // the table.
             ASSERT_GE(leaves.size(), 2u);
             SwapPages(saves, leaves[0], leaves[1]);
         }},
        {"the header's count of free pages",
         [](const auto& saves) { WriteIntoFile(saves, kFreePageCount, std::string("\0\0\0\x7f", 4)); }},
    };
    for (const auto& [damage, apply] : cases) {
        const TempFolder device;
        options.launch.saves = device.Path();
        Play(std::string(kSomeProgress) + "\n quit");
        EndSession();
        // The count from before the damage is the measure twice: the damage must leave as many
        // rows readable, and the repaired database must hold as many at the end.
        const int rows = CountRows(Database());
        apply(Database());
        // This tests the case and not the game: damage that hid a row would belong with the saves
        // that start fresh.
        ASSERT_EQ(CountRows(Database()), rows) << damage;

        // Without its progress the game would start at the terms, as a new install does.
        EXPECT_THAT(Play("launch").get<std::string>(), HasSubstr("could still be read")) << damage;
        Play("until Camp_Gui 5");
        EXPECT_EQ(Play("saved LevelsCompleted"), 5) << damage;
        EXPECT_EQ(Play("saved Gold"), 12345) << damage;
        // The damaged file is set aside under a new name and not thrown away.
        EXPECT_TRUE(std::filesystem::exists(Database().string() + ".damaged-1")) << damage;
        EndSession();
        EXPECT_EQ(CountRows(Database()), rows) << damage;
    }
}

TEST_F(SavesOnDisk, EveryRowThatTheGameWritesHasTheFormOfItsKey) {
    Play(std::string(kSomeProgress) + "\n tap camp_Gui.siege_Btn\n wait 1\n quit");
    const Preferences rows = PreferenceFile(Database()).ReadAll();
    // The lower bound keeps the loop below from passing on a file with few rows or none.
    EXPECT_GT(rows.size(), 60u);
    const StoredForms forms = SavedForms();
    // A row must pass twice: its key has to be known, and its value has to open under that key.
    // The second question is asked only of known keys.
    for (const auto& [key, value] : rows) EXPECT_TRUE(forms.isKey(key) && forms.opens(key, value)) << key;
}

TEST_F(SavesOnDisk, SavesWithRowsThatDoNotReadStartFreshAndSaySo) {
    const struct {
        const char* damage;
        // Counted from the start of the page, or from its end when negative: -1500 with 1500 bytes
        // overwrites the last 1500 bytes of the page.
        int offset;
        std::string bytes;
    } cases[] = {
        // Rows without a key or value, and keys cut short.
        {"the end of the first leaf of the table, zeroed", -1500, std::string(1500, '\0')},
        {"the first leaf of the table, with cells lost", kCellCountOffset, std::string("\0\1", 2)},
        // Its row reads, under a key that the game never writes, and the index names the key that it lost.
        {"a key of the table changed into another of its form", 0, ""},
    };
    for (const auto& [damage, offset, bytes] : cases) {
        const TempFolder device;
        options.launch.saves = device.Path();
        Play(std::string(kSomeProgress) + "\n quit");
        EndSession();
        const int leaf = FirstLeafPage(Database(), "preferences");
        // A case without bytes changes a stored key instead, and its offset is not used.
        bytes.empty() ? ChangeAStoredKey(Database(), leaf) : WriteIntoPage(Database(), leaf, offset, bytes);
        // Some rows must still be readable, so that the fresh start is shown to come from a
        // partial loss and not from an empty table.
        ASSERT_GT(CountRows(Database()), 0) << damage;

        // The capture has to start before the launch, since the message is looked for in what the
        // launch writes to the error stream.
        testing::internal::CaptureStderr();
        Play("launch\n wait 1");
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, HasSubstr("not all of their values can be read")) << damage;
        // The two messages exclude each other: either every value was recovered and play goes on,
        // or the game starts without the old progress.
        EXPECT_THAT(log, testing::Not(HasSubstr("could still be read"))) << damage;
        EXPECT_EQ(Play("state"), "Startup") << damage;
        // A null answer means that no gold is saved. A partly recovered save would still give
        // 12345 here.
        EXPECT_EQ(Play("saved Gold"), nullptr) << damage;
        EXPECT_TRUE(std::filesystem::exists(Database().string() + ".damaged-1")) << damage;
        EndSession();
    }
}

TEST_F(SavesOnDisk, ASecondGameOnTheSameSavesIsRefusedAtItsLaunch) {
    Play("preset TermsAccepted 1\n preset TutorialStep 10\n launch\n until Camp_Gui\n place Knight 2 2\n wait 1");
    {
        playtest::PlaySession second(options);
        // The first session is still open on the same folder at this point, which is what the
        // refusal depends on.
        EXPECT_THAT([&] { RunCommand(second, "launch"); },
                    ThrowsMessage<StoreError>(HasSubstr("in use by another game")));
    }
    // The refused launch must leave the running game's saves as they were, with the Knight on cell
    // 2, 2.
    const Json grid = Play("saved Grid1");
    EXPECT_EQ(grid, ".|2|2|Knight");
    EndSession();
    // Once the first session has ended, the same folder opens again and gives the same grid, so
    // the refusal lasts no longer than the game that caused it.
    playtest::PlaySession second(options);
    RunCommand(second, "launch");
    EXPECT_EQ(RunCommand(second, "saved Grid1"), grid);
}

}  // namespace
}  // namespace muster
