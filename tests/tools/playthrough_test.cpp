/*
 * A scripted player plays the fixture's session, and the run is then judged by the player's diary
 * and the saved values.
 */
#include <gmock/gmock.h>

#include "playthrough/scripted_player.h"
#include "support/game_fixture.h"

namespace muster::playthrough {
namespace {

using PlaythroughSoak = GameFixture;

TEST_F(PlaythroughSoak, TheFirstDayWinsLevelsTakesACastleAndEntersTheArena) {
    ScriptedPlayer player(Session());
    player.PlayToTheEnd(1);

    const std::vector<int> tries = player.GetDiary().LevelTries();
    // With fewer than five entries, begin() + 5 below would lie past the end.
    ASSERT_GE(tries.size(), 10U);
    EXPECT_THAT(std::vector(tries.begin(), tries.begin() + 5), testing::Each(1));
    EXPECT_GE(Play("saved SiegesCompleted"), 1);
    EXPECT_GT(Play("saved TrophiesMax"), 0);
}

}  // namespace
}  // namespace muster::playthrough
