/*
 * Walks through the menus press by press and checks that each button, or the back key, leads to
 * the right menu state and makes exactly one sound, the right one. SetUp saves enough progress for
 * the levels, siege and arena buttons to work and launches to the camp. Each test hands Walk a
 * table in which a row starts from the state that the row before it reached, so rows can't be
 * reordered or dropped on their own.
 */
#include "support/game_fixture.h"

namespace muster {
namespace {

constexpr const char* kClick = "menu_click";
// For presses that leave a screen, though not for all of them: some closing buttons in the tables
// below keep the plain click.
constexpr const char* kBack = "menu_click_back";
/// In place of a button.
constexpr std::string_view kBackKey = "the back key";

/// A press, the menu state that it leads to, and the one sound that it makes.
struct Press {
    // The path of a button for the tap command, or kBackKey, which Walk compares by its text and
    // turns into the back command.
    std::string_view button;
    const char* state;
    // Rows with only two values get the plain click.
    const char* sound = kClick;
};

class Bindings : public GameFixture {
protected:
    void SetUp() override {
        Play("preset LevelsCompleted 6\n preset SiegesCompleted 1\n preset Grid1 .|0|0|Knight");
        LaunchToCamp();
    }

    // Stops at the first wrong state, since the later rows would start from the wrong screen. The
    // fatal assertion leaves only Walk, so the calling test still runs its next lines.
    void Walk(std::initializer_list<Press> presses) {
        for (const Press& press : presses) {
            SCOPED_TRACE(press.button);
            // Reading the events empties them, so sounds from the launch or the previous press
            // don't count towards this one.
            Play("events");
            Play(press.button == kBackKey ? "back" : "tap " + std::string(press.button));
            // The whole list is compared, so a second sound fails just as a missing one does. It
            // is read before the wait, and only the press itself counts.
            EXPECT_EQ(Play("events sounds"), Json::array({press.sound}));
            // The wait lets the transition end before the state is read.
            ASSERT_EQ(Play("wait 0.8\n state"), press.state);
        }
    }
};

TEST_F(Bindings, Levels) {
    // The flags shop is opened from two places and has to return to the one it came from:
    // Levels_Gui the first time, PrepareLevels_Gui the second.
    Walk({{"camp_Gui.levels_Btn", "Levels_Gui"},
          {"levels_Gui.LevelButtons[2]", "Levels_Gui"},
          {"levels_Gui.flags_Btn", "FlagsShop_Gui"},
          {"flagsShop_Gui.closeFlagShop_Btn", "Levels_Gui"},
          {"levels_Gui.inspect_Btn", "PrepareLevels_Gui"},
          {"levels_Gui.flags_Btn", "FlagsShop_Gui"},
          {kBackKey, "PrepareLevels_Gui", kBack},
          {"levels_Gui.backPrepare_Btn", "Levels_Gui"},
          {"levels_Gui.inspect_Btn", "PrepareLevels_Gui"},
          {kBackKey, "Levels_Gui", kBack},
          {"levels_Gui.back_Btn", "Camp_Gui", kBack}});
}

TEST_F(Bindings, Sieges) {
    Walk({{"camp_Gui.siege_Btn", "Siege_Gui"},
          {"siege_Gui.SiegeButtons[1]", "Siege_Gui"},
          {"siege_Gui.inspect_Btn", "PrepareSiege_Gui"},
          {"siege_Gui.backPrepare_Btn", "Siege_Gui", kBack},
          {"siege_Gui.inspect_Btn", "PrepareSiege_Gui"},
          {kBackKey, "Siege_Gui", kBack},
          {"siege_Gui.back_Btn", "Camp_Gui", kBack}});
}

TEST_F(Bindings, ArenaAndLeaderboard) {
    Walk({{"camp_Gui.arena_Btn", "Username"},
          {"arena_Gui.closeUserName_Btn", "Camp_Gui", kBack},
          {"camp_Gui.arena_Btn", "Username"},
          {kBackKey, "Camp_Gui", kBack},
          {"camp_Gui.arena_Btn", "Username"}});
    // A name has to be entered once before the arena opens. The rows above only cancel the prompt,
    // so it is still asked for here.
    Play("tap arena_Gui.usernameInputField\n type Marshal\n tap arena_Gui.username_Btn\n until Arena_Gui\n wait 1");
    Walk({{"arena_Gui.arenaLeaderboard_Btn", "Leaderboard_Gui"}});
    Play("wait 5");
    Walk({{"leaderboard_Gui.local_Btn", "Leaderboard_Gui"},
          {"leaderboard_Gui.global_Btn", "Leaderboard_Gui"},
          {"leaderboard_Gui.RanksValuesGlobal[0].grid_Btn", "LeaderboardSpectate_Gui"},
          {"leaderboard_Gui.backSpectate_Btn", "Leaderboard_Gui"},
          {"leaderboard_Gui.back_Btn", "Arena_Gui"},
          {"arena_Gui.back_Btn", "Camp_Gui", kBack}});
}

TEST_F(Bindings, Shop) {
    Walk({{"camp_Gui.shop_Btn", "Shop_Gui"},
          {"shop_Gui.consumables_Btn", "Shop_Gui"},
          {"shop_Gui.chests_Btn", "Shop_Gui"},
          {"shop_Gui.Chest1_Btn", "ChestInfo_Gui"},
          {"chestInfo_Gui.closeChestInfo_Btn", "Shop_Gui", kBack},
          {"shop_Gui.gems_Btn", "Shop_Gui"},
          {"shop_Gui.back_Btn", "Camp_Gui", kBack},
          {"camp_Gui.gold_Btn", "Shop_Gui"},
          {kBackKey, "Camp_Gui", kBack}});
}

TEST_F(Bindings, CollectionAndExtras) {
    // The shop is entered from the collection and later from the extras, and closing it leads back
    // to each of them, not to the camp.
    Walk({{"camp_Gui.collection_Btn", "Collection_Gui"},
          {"collection_Gui.previous_Btn", "Collection_Gui", kBack},
          {"collection_Gui.next_Btn", "Collection_Gui", kBack},
          {"collection_Gui.gems_Btn", "Shop_Gui"},
          {kBackKey, "Collection_Gui", kBack},
          {"collection_Gui.back_Btn", "Camp_Gui", kBack},
          {"camp_Gui.extras_Btn", "Extras_Gui"},
          {"extras_Gui.spin_Btn", "Extras_Gui"},
          {"extras_Gui.quests_Btn", "Extras_Gui"},
          {"extras_Gui.stoneChests_Btn", "Extras_Gui"},
          {"extras_Gui.epicChest.info", "ChestInfo_Gui"},
          {kBackKey, "Extras_Gui", kBack},
          {"extras_Gui.gold_Btn", "Shop_Gui"},
          {"shop_Gui.back_Btn", "Extras_Gui", kBack},
          {"extras_Gui.back_Btn", "Camp_Gui", kBack}});
}

}  // namespace
}  // namespace muster
