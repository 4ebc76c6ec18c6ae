/*
 * Runs whole battles and checks how they end and what the host is told, in which order and when. A
 * result follows two seconds after the last death and depends on the mode, on who is left and, in
 * a siege, on how much of the garrison still stands. The last tests cover siege waves, which have
 * to walk in before the fight starts.
 */
#include "battle/battle_fixture.h"

namespace muster {
namespace {

using Battle = BattleFixture;
using testing::ElementsAre;
using testing::IsEmpty;
using enum GameMode;

// In a siege one kill uses up a garrison of 1, so even a mutual death there is a draw. With a
// garrison of 2 a survivor calls the next wave, but losing everyone is a defeat. Levels play the
// victory sound for a draw, while the arena has a sound of its own.
TEST_F(Battle, EachModeEndsItsOwnWayTwoSecondsAfterTheLastDeath) {
    const struct {
        GameMode mode;
        bool playerDies, enemyDies;
        int garrison;
        std::vector<std::string> calls, sounds;
    } cases[] = {
        {Levels_Mode, false, true, 0, {"Win"}, {"victory"}},
        {Levels_Mode, true, true, 0, {"Draw"}, {"victory"}},
        {Levels_Mode, true, false, 0, {"Defeat"}, {"defeat"}},
        {Arena_Mode, false, true, 0, {"Win", "Send_Won"}, {"victory"}},
        {Arena_Mode, true, true, 0, {"Draw", "Send_Draw"}, {"draw"}},
        {Arena_Mode, true, false, 0, {"Defeat", "Send_Lost"}, {"defeat"}},
        {Siege_Mode, false, true, 1, {"OpenRate", "Win"}, {"victory"}},
        {Siege_Mode, true, true, 1, {"OpenRate", "Draw"}, {"victory"}},
        {Siege_Mode, false, true, 2, {"NextWave"}, {}},
        {Siege_Mode, true, true, 2, {"Defeat"}, {"defeat"}},
        {None, false, true, 0, {}, {}},
    };
    for (const auto& row : cases) {
        Restart();
        host.mode = row.mode;
        host.garrison = row.garrison;
        // With no siege completed yet the host is also asked to open the rating, which it is not
        // with its default of one.
        host.siegesCompleted = 0;
        BotController& own = Spawn(Fighter(), kPlayer, {0, 0});
        BotController& foe = Spawn(Fighter(), kEnemy, {9, 0});
        StartBattle();
        own.ReceiveDamage({.damage = row.playerDies ? 900.0f : 0});
        foe.ReceiveDamage({.damage = row.enemyDies ? 900.0f : 0});
        Wait(1.9f);
        EXPECT_THAT(host.calls, IsEmpty());
        // The long wait would also reveal a second result or a sound that came too late.
        Wait(5);
        EXPECT_EQ(host.calls, row.calls);
        EXPECT_EQ(sounds, row.sounds);
        // Kills are saved at the end of a siege battle whatever its result, and in no other mode.
        EXPECT_EQ(host.savedKills, row.mode == Siege_Mode ? 1 : 0);
    }
}

// Neither machine can move or reach the other, so only the controller can end the battle. Halving
// the damage taken must not put off that end.
TEST_F(Battle, MachinesThatCannotReachEachOtherDrawEvenThroughAReducingAbility) {
    for (const SpecialAbility ability : {SpecialAbility::NONE, SpecialAbility::DAMAGE_REDUCE}) {
        Restart();
        TroopKind& machine = Dummy();
        machine.stats.clientStats.specialAbility = ability;
        Numbers(machine).damageReducePercent = 0.5f;
        Spawn(machine, kPlayer, {0, 0});
        Spawn(machine, kEnemy, {30, 0});
        StartBattle();
        Wait(6.5f);
        EXPECT_THAT(host.calls, ElementsAre("Draw"));
    }
}

// Ten shots of 10 health are needed, so this fight lasts longer than the 6.5 seconds within which
// the helpless machines draw, and it still has to end in a win.
TEST_F(Battle, AMachineThatReachesTheOtherFightsItOut) {
    TroopKind& machine = Shooter();
    machine.stats.clientStats._speed = 0;
    Spawn(machine, kPlayer, {0, 0});
    Spawn(Dummy(), kEnemy, {9, 0});
    StartBattle();
    Wait(15);
    EXPECT_THAT(host.calls, ElementsAre("Win"));
}

// The enemy has no troops from the start, and the result still takes the usual two seconds.
TEST_F(Battle, AnEmptyArmyLosesAtOnce) {
    Spawn(Fighter(), kPlayer, {0, 0});
    StartBattle();
    Wait(2.1f);
    EXPECT_THAT(host.calls, ElementsAre("Win"));
}

TEST_F(Battle, EachSiegeWaveWalksInAndMeetsTheSurvivorsBackAtTheirPlaces) {
    const std::vector wave(6, content.troops.Values(Army::Spear_Man, 1, 1));
    host.mode = Siege_Mode;
    // Two waves of six make up the garrison, so the second victory is the final one.
    host.garrison = 12;
    // The test calls this for the first wave, and the host calls it when the controller asks for
    // the next. The fallen wave is cleared before the new one takes its place.
    host.releaseWave = [&] {
        Armies().ResetArmyEnemy();
        Armies().SetSiegeArmyWave(wave);
    };
    Armies().spawnWavePosX = 24;
    const BotController& hero = Spawn(content.troops[Army::Giant], kPlayer, {-6, 0}, 13);
    const auto waitUntilPlaying = [&](bool playing) {
        // The limit of 1500 frames keeps a stuck battle from hanging the test. The assertion below
        // leaves only this lambda, so the test itself goes on.
        for (int frame = 0; frame < 25 * 60 && Controller().GameIsPlaying() != playing; ++frame) stage->Frame();
        ASSERT_EQ(Controller().GameIsPlaying(), playing);
    };

    host.releaseWave();
    for (int round = 0; round < 2; ++round) {
        waitUntilPlaying(true);
        // In the second round this shows that the survivor has walked back to its place before the
        // fight resumes.
        EXPECT_LT(glm::distance(hero.GetPos(), Vec3(-6, 0, 0)), 0.4f);
        EXPECT_EQ(Controller().Bots(kEnemy).size(), wave.size());
        // The wave starts out at 24, so being below 8 means that it has really walked in.
        for (const BotController* foe : Controller().Bots(kEnemy)) EXPECT_LT(foe->GetPos().x, 8);
        waitUntilPlaying(false);
    }
    EXPECT_THAT(host.calls, ElementsAre("NextWave", "Win"));
}

// The destination is 20 away and the walking speed is zero, so only the time limit can let the
// battle begin.
TEST_F(Battle, AWaveTroopThatCannotWalkCountsAsArrivedAfterThirtySeconds) {
    host.mode = Siege_Mode;
    Spawn(Fighter(), kPlayer, {0, 0});
    TroopKind& machine = Dummy();
    machine.stats.clientStats._walkSpeed = 0;
    Controller().GoToDestination(Spawn(machine, kEnemy, {24, 0}).troop, {4, 0, 0});
    Wait(29.9f);
    EXPECT_FALSE(Controller().GameIsPlaying());
    Wait(0.3f);
    EXPECT_TRUE(Controller().GameIsPlaying());
}

}  // namespace
}  // namespace muster
