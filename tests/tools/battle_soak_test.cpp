#include <gmock/gmock.h>

#include <algorithm>

#include "support/game_fixture.h"

namespace muster {
namespace {

/// Plays one battle after another, by touch, and checks that nothing is left behind by them.
class BattleSoak : public GameFixture {
protected:
    BattleSoak() { options.launch.overrides.emplace_back("playOnline=false"); }

    /// A player in the second land, with flags to spare and a mixed army of blows, shots and shells.
    void LaunchMiddlePlayer() {
        Play(R"(preset TermsAccepted 1
                preset TutorialStep 10
                preset LevelsCompleted 14
                preset SiegesCompleted 1
                preset PlayerLevel 6
                preset LevelsFlags 300
                preset PvPCode dontplayonline
                preset ArmyValues_Archer 5|60|True
                preset ArmyValues_Knight 5|34|True
                preset ArmyValues_Spear_Man 5|12|True
                preset ArmyValues_Cannon 2|5|True
                preset Grid1 .|3|-1|Knight.|3|0|Knight.|3|1|Knight.|2|-1|Spear_Man.|2|1|Spear_Man.|0|-1|Archer.|0|1|Archer.|-2|0|Cannon
                launch
                until Camp_Gui
                wait 1)");
    }

    /// A level battle and an arena match against the player's own army, each to its end and back to the camp.
    void FightTwice() {
        Play(R"(tap camp_Gui.levels_Btn
                tap levels_Gui.inspect_Btn
                tap levels_Gui.battle_Btn
                until Results_Gui 120
                await pressable results_Gui.continue_Btn == true
                tap results_Gui.continue_Btn
                collect
                until Camp_Gui
                tap camp_Gui.arena_Btn
                tap arena_Gui.searchBattle_Btn
                until Results_Gui 180
                await pressable results_Gui.continue_Btn == true
                tap results_Gui.continue_Btn
                collect
                until Arena_Gui
                back
                until Camp_Gui
                wait 1)");
    }
};

TEST_F(BattleSoak, AHundredBattlesLeaveTheCountsWhereOneLeftThem) {
    LaunchMiddlePlayer();
    FightTwice();
    const Json before = Play("stats");
    Play("events");

    for (int pair = 0; pair < 50; ++pair) FightTwice();

    const Json analytics = Play("events analytics");
    EXPECT_EQ(std::ranges::count_if(
                  analytics, [](const Json& event) { return event.get<std::string>().starts_with("level_start"); }),
              50);
    EXPECT_EQ(Play("stats"), before);
    EXPECT_EQ(Play("state"), "Camp_Gui");
}

}  // namespace
}  // namespace muster
