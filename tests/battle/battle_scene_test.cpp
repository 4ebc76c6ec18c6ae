/*
 * Plays battles inside the whole game, with its panels and session, where the other battle tests
 * use a bare stage. Scripts place troops, tap buttons and drag, and the scene's camera and
 * controller are then read directly.
 */
#include "battle/game_controller.h"
#include "support/game_fixture.h"

namespace muster {
namespace {

using BattleScene = GameFixture;

TEST_F(BattleScene, ADragOverTheBattlePanelPansTheCamera) {
    LaunchToCamp();
    for (int z = -1; z <= 2; ++z) {
        Play("place Knight 3 " + std::to_string(z));
        Play("place Archer 1 " + std::to_string(z));
    }
    Play(R"(tap camp_Gui.levels_Btn
        wait 1
        tap levels_Gui.inspect_Btn
        tap levels_Gui.battle_Btn
        until Game_Gui
        wait 0.5)");
    const float start = Scene().gameCamera->Position().x;
    // The finger goes 140 to the left in two moves, and the camera travels the opposite way.
    Play("down 0 640 400\nmove 0 600 400\nmove 0 500 400");
    EXPECT_GT(Scene().gameCamera->Position().x, start + 1);
}

TEST_F(BattleScene, TheTestSceneFightsAtOnceAndNeverShowsAResult) {
    options.launch.overrides = {"developer=true", "test_scene=true"};
    LaunchToCamp();
    const GameController& controller = *Scene().gameController;
    // Without enemies at the start the wait below would succeed at once and prove nothing.
    ASSERT_FALSE(controller.Bots(false).empty());
    EXPECT_TRUE(Session().WaitUntil([&] { return controller.Bots(false).empty(); }, 120));
    // An ordinary battle reports its result about two seconds after the last death, so three are
    // enough to see that none comes.
    Play("wait 3");
    EXPECT_TRUE(controller.GameIsPlaying());
    EXPECT_EQ(Play("state"), "Camp_Gui");
}

}  // namespace
}  // namespace muster
