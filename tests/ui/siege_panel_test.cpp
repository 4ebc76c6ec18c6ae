/*
 * Plays sieges from the camp to their results and checks the conditions for entry, the balance of
 * the first siege and the pace of the waves. Attack fights one battle while timing the stretches
 * without fighting, and AttacksToTake repeats it until the castle falls. The soak test runs that
 * loop with a strong army, once for each of ten sieges.
 */
#include <fmt/core.h>

#include "army/army_manager.h"
#include "battle/game_controller.h"
#include "engine/core/enum_names.h"
#include "progression/siege_manager.h"
#include "state/player_prefs_saves.h"
#include "support/game_fixture.h"

namespace muster {
namespace {

class SiegePanelTest : public GameFixture {
protected:
    void OpenSieges() {
        LaunchToCamp();
        Play("wait 1\ntap camp_Gui.siege_Btn");
    }

    void Attack() {
        Play("tap siege_Gui.inspect_Btn\ntap siege_Gui.battle_Btn");
        float walking = 0;
        const auto isOver = [&] {
            // The clock restarts whenever the game is playing and otherwise grows by the frame's
            // time, so it measures one unbroken lull. The longest lull is kept across all attacks
            // of a test.
            walking = Scene().gameController->GameIsPlaying() ? 0 : walking + Time::Delta();
            longestWalkIn = std::max(longestWalkIn, walking);
            return Session().Running().MenuState() == "Results_Gui";
        };
        EXPECT_TRUE(Session().WaitUntil(isOver, 1200));
    }

    /// Attacks the target siege, skipping the cool-downs, until it falls or `limit` attacks have failed.
    int AttacksToTake(int limit) {
        // Read before the first attack, because a victory moves the target on. Siege 0 has fallen
        // once the completed count reaches 1.
        const int siege = Scene().siege_Manager->GetTargetSiege();
        for (int attacks = 1; attacks <= limit; ++attacks) {
            Attack();
            if (PlayerPrefs_Saves::LoadSiegesCompleted() > siege) return attacks;
            Play("wait 3\ntap results_Gui.continue_Btn");
            Scene().siege_Manager->SkipAttackTime();
        }
        // One more than the limit stands for a failure: with a limit of 3 the result is 4, which
        // the callers' upper bounds reject.
        return limit + 1;
    }

    float longestWalkIn = 0;
};

// The level count is tested before the empty grid, so a player lacking both hears of the levels
// first.
TEST_F(SiegePanelTest, TheGatesAreTriedInOrder) {
    Play("preset LevelsCompleted 4");
    OpenSieges();
    EXPECT_EQ(Play("text info_Gui.info_Txt"), "Complete At Least 5 Challenges!");
    PlayerPrefs_Saves::SaveLevelsCompleted(5);
    EXPECT_EQ(Play("tap camp_Gui.siege_Btn\nwait 0.5\ntext info_Gui.info_Txt"), "Use At Least 1 Troop!");
    EXPECT_EQ(Play("place Knight 0 0\ntap camp_Gui.siege_Btn\nstate"), "Siege_Gui");
    EXPECT_EQ(Play("back\nstate"), "Camp_Gui");
}

TEST_F(SiegePanelTest, TheFirstSiegeFallsToAFreshPlayerInTwoOrThreeAttacks) {
    Play(R"(preset LevelsCompleted 5
            preset PlayerLevel 3
            preset ArmyValues_Archer 2|0|True
            preset ArmyValues_Knight 2|0|True
            preset ArmyValues_Spear_Man 2|0|True)");
    Play(
        "preset Grid1 .|3|-1|Knight.|3|0|Knight.|3|1|Knight.|2|-1|Spear_Man.|2|0|Spear_Man.|2|1|Spear_Man"
        ".|0|-1|Archer.|0|0|Archer.|0|1|Archer.|-1|0|Musketeer.|-1|1|Musketeer");
    OpenSieges();
    const int attacks = AttacksToTake(3);
    EXPECT_GE(attacks, 2);
    EXPECT_LE(attacks, 3);
}

class SiegeSoak : public SiegePanelTest, public testing::WithParamInterface<int> {};

TEST_P(SiegeSoak, AStrongArmyTakesTheCastleAndNoWaveDawdles) {
    std::string grid = ".|-4|-2|Dragon.|-8|-6|Catapult.|-8|4|Catapult.|3|-8|Giant.|3|6|Giant";
    // Adds 11 rows of four troops, 44 in all, to the five large ones above. An entry reads
    // .|x|z|kind.
    for (int z = -5; z <= 5; ++z)
        grid += fmt::format(".|8|{0}|Knight.|7|{0}|Samurai.|6|{0}|Spear_Man.|2|{0}|Archer", z);
    // Level 13 is the top level, so a failure here points at the siege and not at a weak army.
    for (const Army army : AllKinds()) Play(fmt::format("preset ArmyValues_{} 13|0|True", EnumName(army)));
    Play(fmt::format("preset LevelsCompleted 5\npreset PlayerLevel 20\npreset SiegesCompleted {}\npreset Grid1 {}",
                     GetParam(), grid));
    OpenSieges();
    EXPECT_LE(AttacksToTake(3), 3);
    EXPECT_LT(longestWalkIn, 13);
}

// The range excludes its end, so the parameter runs from 0 to 9 completed sieges.
INSTANTIATE_TEST_SUITE_P(, SiegeSoak, testing::Range(0, 10));

}  // namespace
}  // namespace muster
