/*
 * Fights small battles and checks whom a troop goes for, how it gets there and when it stays put.
 * A test changes the stats of troop kinds, spawns bots of them and starts the battle, then reads a
 * bot's target, state and position as time passes.
 */
#include "battle/battle_fixture.h"

namespace muster {
namespace {

using Targeting = BattleFixture;
using enum TroopType;

TEST_F(Targeting, TakesTheNearestOfTheSoughtTypeOrElseTheNearest) {
    struct Foe {
        TroopType type;
        Vec2 place;
    };
    // `target` is an index into `foes`. DEFAULT sets no type apart: the tank at 5 beats the others
    // at 7 and 9. At equal distance the foe spawned first wins. TANK passes over foes at 3 and 4
    // for the tank at 12, yet takes the beast at 5 when there is no tank.
    const struct {
        TroopType sought;
        std::vector<Foe> foes;
        int target;
    } cases[] = {
        {DEFAULT, {{DEFAULT, {9, 0}}, {TANK, {5, 0}}, {DEFAULT, {7, 0}}}, 1},
        {DEFAULT, {{DEFAULT, {5, 2}}, {DEFAULT, {5, -2}}}, 0},
        {TANK, {{DEFAULT, {3, 0}}, {TANK, {20, 0}}, {TANK, {12, 0}}, {DEFAULT, {4, 0}}}, 2},
        {TANK, {{DEFAULT, {8, 0}}, {BEAST, {5, 0}}}, 1},
        {NON_TANK, {{TANK, {3, 0}}, {BEAST, {9, 0}}}, 1},
    };
    for (const auto& [sought, foes, target] : cases) {
        // The index counts from this case's first foe, so no bots of the case before may remain.
        Restart();
        TroopKind& seeker = Fighter();
        seeker.stats.clientStats.searchTroopType = sought;
        const BotController& bot = Spawn(seeker, kPlayer, {0, 0});
        for (const Foe& foe : foes) {
            TroopKind& kind = Dummy();
            kind.stats.clientStats.troopType = foe.type;
            Spawn(kind, kEnemy, foe.place);
        }
        StartBattle();
        EXPECT_EQ(bot.Target(), Controller().Bots(kEnemy)[target]) << EnumName(sought);
    }
}

TEST_F(Targeting, FindsTheNearestOfALargeArmyAsItsRanksThin) {
    const BotController& bot = Spawn(Dummy(), kPlayer, {0, 0});
    Spawn(Fighter(), kPlayer, {-35, 0});
    // As 37 and 50 share no factor, x takes fifty different values from 3 to 32.4 in scattered
    // order: 3, 25.2, 17.4 and so on.
    for (int index = 0; index < 50; ++index) Spawn(Dummy(), kEnemy, {3 + index * 37 % 50 * 0.6f, index % 7});
    StartBattle();
    for (int kills = 0; kills < 45; ++kills) {
        const auto distance = [](const BotController* foe) { return SqrMagnitude(foe->GetPos()); };
        ASSERT_EQ(bot.Target(), *std::ranges::min_element(Controller().Bots(kEnemy), {}, distance));
        bot.Target()->debug.die = true;
        Wait(0.1f);
    }
}

TEST_F(Targeting, RunsThenWalksThenAttacksAndMovesOnWhenTheTargetDies) {
    const BotController& bot = Spawn(Fighter(), kPlayer, {0, 0});
    const BotController& first = Spawn(Dummy(), kEnemy, {5, 0});
    const BotController& second = Spawn(Dummy(), kEnemy, {12, 0});
    StartBattle();
    std::vector<BotState> states;
    // The loop ends before it records the state that comes with the new target, which is why that
    // state is checked separately below.
    for (int frame = 0; frame < 1200 && bot.Target() != &second; ++frame) {
        if (states.empty() || states.back() != bot.State()) states.push_back(bot.State());
        stage->Frame();
    }
    EXPECT_THAT(states, testing::ElementsAre(BotState::RUN, BotState::WALK, BotState::ATTACK));
    EXPECT_TRUE(first.IsDead());
    EXPECT_EQ(first.GetPos(), Vec3(5, 0, 0));
    EXPECT_EQ(bot.State(), BotState::RUN);
}

TEST_F(Targeting, AGuardFightsWithinItsAreaAndThenGoesBackToItsPoint) {
    TroopKind& guard = Fighter();
    // The foe at 4 is inside this area and the one at 20 outside, so the guard ends idle with an
    // enemy still alive.
    guard.stats.serverBaseStats._areaDist = 5;
    const BotController& bot = Spawn(guard, kPlayer, {0, 0});
    const BotController& near = Spawn(Dummy(), kEnemy, {4, 0});
    Spawn(Dummy(), kEnemy, {20, 0});
    StartBattle();
    Wait(20);
    EXPECT_TRUE(near.IsDead());
    EXPECT_EQ(bot.State(), BotState::IDLE);
    EXPECT_LE(SqrMagnitude(bot.GetPos()), 0.1f);
}

TEST_F(Targeting, AStationaryTroopStaysPutThoughBoostedAndJostled) {
    TroopKind& machine = Dummy();
    machine.stats.clientStats.specialAbility = SpecialAbility::MOBILITY;
    Numbers(machine).mobilitySpeedBoost = 2;
    const BotController& bot = Spawn(machine, kPlayer, {0, 0});
    for (int rank = 1; rank <= 6; ++rank) Spawn(Fighter(), kPlayer, {-rank, 0});
    Spawn(Dummy(), kEnemy, {20, 0});
    StartBattle();
    Wait(6);
    EXPECT_EQ(bot.GetPos(), Vec3(0));
    // The list includes the machine itself at exactly 0. The fighters start behind it, at -1 to
    // -6, and have to get past.
    for (const BotController* walker : Controller().Bots(kPlayer)) EXPECT_GE(walker->GetPos().x, 0);
}

}  // namespace
}  // namespace muster
