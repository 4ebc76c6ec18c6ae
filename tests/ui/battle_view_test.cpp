/*
 * Opens the preparation view of each level and each siege at five screen sizes and expects both
 * armies' grids to lie wholly on screen. The constructor stores the saves and launches with the
 * parameter's size, and SetUp proves that the player's grid is the largest before a test body
 * runs. Both tests then loop on one session, and each pass backs out to the screen it started
 * from, so that the next finds the same buttons.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/game_content.h"
#include "army/army_manager.h"
#include "army/grid_manager.h"
#include "battle/camera_battle_manager.h"
#include "playtest/field_audit.h"
#include "progression/level_manager.h"
#include "progression/siege_manager.h"
#include "state/player_prefs_saves.h"
#include "support/game_fixture.h"

namespace muster {
namespace {

using testing::IsEmpty;

/// A screen from the squarest to the longest that the game is laid out for, with the largest grid a player can have.
class BattleView : public GameFixture, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    BattleView() {
        // The size has to be set before the launch below, which opens the session with these
        // options.
        std::tie(options.launch.width, options.launch.height) = GetParam();
        // Troops in the grid's corners, where the view is tightest.
        Play(R"(preset PlayerLevel 20
                preset LevelsCompleted 60
                preset ArmyValues_Knight 9|0|True
                preset ArmyValues_Archer 9|0|True
                preset Grid1 .|-8|-8|Knight.|8|-8|Archer.|-8|8|Archer.|8|8|Knight)");
        LaunchToCamp();
    }

    // Guards the premise of both tests. If the content gained a player level with a larger grid,
    // the fatal assertion here would keep the bodies from passing on a smaller one.
    void SetUp() override {
        const PlayerLevelValues& largest = Scene().content.playerLevels.back();
        const CellRect corners{largest.bottomLeftCell, largest.topRightCell};
        ASSERT_EQ(Scene().grid_Manager->Corners(), corners);
    }

    std::vector<std::string> Hidden() { return playtest::AuditBattleGrounds(Scene()); }
};

TEST_P(BattleView, EveryLevelShowsBothGridsWhole) {
    const int levels = std::ssize(Scene().level_Manager->LevelsValues);
    Play("tap camp_Gui.levels_Btn");
    for (int level = 0; level < levels; ++level) {
        Play(fmt::format("tap levels_Gui.LevelButtons[{}]\ntap levels_Gui.inspect_Btn\nwait 0.1", level));
        EXPECT_THAT(Hidden(), IsEmpty()) << "level " << level + 1;
        Play("tap levels_Gui.backPrepare_Btn");
    }
}

TEST_P(BattleView, EverySiegeShowsThePlayersGridAndTheGroundOfItsLargestWave) {
    const Siege_Manager& sieges = *Scene().siege_Manager;
    for (int siege = 0; siege < std::ssize(sieges.SiegesValues); ++siege) {
        // With this many sieges completed, the one at the same index is next: 0 completed leads to
        // the first siege.
        PlayerPrefs_Saves::SaveSiegesCompleted(siege);
        Play("tap camp_Gui.siege_Btn\ntap siege_Gui.inspect_Btn\nwait 4");
        EXPECT_THAT(Hidden(), IsEmpty()) << sieges.GetDisplayName(siege);
        // The largest wave's ground is projected separately, in addition to the audit of the
        // grounds.
        const Vec4 largest = Scene().army_Manager->WavePlot(sieges.LargestWave(siege));
        EXPECT_TRUE(playtest::IsWhollyOnScreen(*Scene().cameraBattleManager->gameCamera, largest))
            << sieges.GetDisplayName(siege);
        Play("tap siege_Gui.backPrepare_Btn\ntap siege_Gui.back_Btn");
    }
}

INSTANTIATE_TEST_SUITE_P(, BattleView,
                         testing::Values(std::pair(1024, 768), std::pair(1080, 720), std::pair(1280, 720),
                                         std::pair(1440, 720), std::pair(1560, 720)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.first, shape.param.second); });

}  // namespace
}  // namespace muster
