/*
 * Follows damage from the moment a troop receives it to its fall: scaling, early help for the
 * player, bleeding, the kinds of death and troops that destroy themselves. ReceiveDamage returns
 * what was really taken and lowers the health at once, while dying waits for a later frame. Tests
 * that need time to pass place a distant opponent, so that the battle goes on without anyone
 * interfering.
 */
#include "battle/battle_fixture.h"
#include "engine/anim/animator.h"

namespace muster {
namespace {

using Damage = BattleFixture;
using testing::ElementsAre;

// Damage is halved on entry unless it is unscaled, and never takes more than the health left, so
// 900 takes 100 and not 450.
TEST_F(Damage, TheEntryScalesCapsAndHonoursTheSwitches) {
    const struct {
        Hit hit;
        DebugSwitches debug;
        float taken;
    } cases[] = {
        {{.damage = 30}, {}, 15},
        {{.damage = 900}, {}, 100},
        {{.damage = 30, .isUnscaled = true}, {}, 30},
        {{.damage = 30}, {.un_beatable = true}, 0},
        {{.damage = 1}, {.low_health = true}, 100},
    };
    for (const auto& [hit, debug, taken] : cases) {
        BotController& bot = Spawn(Dummy(), kEnemy, {0, 0});
        bot.debug = debug;
        EXPECT_EQ(bot.ReceiveDamage(hit), taken);
        EXPECT_EQ(bot.botInfo.health, 100 - taken);
        // Even at zero health the troop is not dead yet, because no frame has run.
        EXPECT_FALSE(bot.IsDead());
    }
}

// With no level completed the player's troops take nothing, and up to the fourth they only hit
// harder. The host reports five by default, which keeps this help out of the other tests.
TEST_F(Damage, EarlyBattlesAreEasedForThePlayerOnly) {
    const struct {
        int levelsCompleted;
        float boost, taken;
    } cases[] = {{0, 300, 0}, {1, 100, 5}, {4, 100, 5}, {5, 0, 5}};
    for (const auto& [levelsCompleted, boost, taken] : cases) {
        Restart();
        host.levelsCompleted = levelsCompleted;
        BotController& own = Spawn(Fighter(), kPlayer, {0, 0});
        BotController& foe = Spawn(Fighter(), kEnemy, {9, 0});
        // The boost is given when the armies are registered, so it cannot be read before.
        Register();
        EXPECT_EQ(own.botInfo.damageBoost, boost);
        EXPECT_EQ(own.ReceiveDamage({.damage = 10}), taken);
        EXPECT_EQ(foe.botInfo.damageBoost, 0);
        EXPECT_EQ(foe.ReceiveDamage({.damage = 10}), 5);
    }
}

// By 2.5 seconds two ticks of 10 and one of 2 have come, which after halving take 5, 5 and 1 and
// leave 89. The third tick of 10 then makes it 84.
TEST_F(Damage, TicksComeOnceASecondAndTheBleedingEndsWithTheLast) {
    Spawn(Fighter(), kPlayer, {-30, 0});
    BotController& bot = Spawn(Dummy(), kEnemy, {0, 0});
    StartBattle();
    const auto bleeds = [&] { return std::ranges::count(bot.troop.Children(), kBleedEffect, &GameObject::name); };
    bot.ReceiveDamage({.hasDoT = true, .DoTAmount = 10, .DoTSeconds = 3});
    bot.ReceiveDamage({.hasDoT = true, .DoTAmount = 2, .DoTSeconds = 1});
    Wait(2.5f);
    EXPECT_EQ(bot.botInfo.health, 89);
    // Two bleedings share one effect, and the end of the shorter one must not remove it.
    EXPECT_EQ(bleeds(), 1);
    Wait(2);
    EXPECT_EQ(bot.botInfo.health, 84);
    EXPECT_EQ(bleeds(), 0);
}

TEST_F(Damage, OnlyABigLastHitThrowsATroopWhichThenSinksAway) {
    Spawn(Fighter(), kPlayer, {-60, 0});
    BotController& thrown = Spawn(Dummy(), kEnemy, {0, 0});
    BotController& felled = Spawn(Dummy(), kEnemy, {5, 0});
    StartBattle();
    // The troop was facing along x; being thrown turns it toward the centre of the damage, which
    // lies along z.
    thrown.ReceiveDamage({.damage = 900, .isBigHit = true, .damageCenter = {0, 0, 3}});
    // This big hit leaves the troop alive, so the death that follows by the switch is an ordinary
    // one.
    felled.ReceiveDamage({.damage = 1, .isBigHit = true});
    felled.debug.die = true;
    Wait(0.2f);
    EXPECT_EQ(thrown.troop.animator->StateName(), "thrown");
    EXPECT_NEAR(thrown.troop.Forward().z, 1, 1e-3);
    EXPECT_EQ(felled.troop.animator->StateName(), "death");
    EXPECT_EQ(felled.ReceiveDamage({.damage = 10}), 0);

    // Together with the wait above this makes 18 seconds, just before the body is put away.
    Wait(17.8f);
    EXPECT_TRUE(felled.troop.ActiveSelf());
    Wait(0.5f);
    EXPECT_FALSE(felled.troop.ActiveSelf());
}

TEST_F(Damage, TroopsThatKillEachOtherBothFallAndDraw) {
    const std::array bots{&Spawn(Fighter(), kPlayer, {0, 0}), &Spawn(Fighter(), kEnemy, {1, 0})};
    StartBattle();
    // Both lose all their health before a frame runs, so neither death may prevent the other.
    for (BotController* bot : bots) bot->ReceiveDamage({.damage = 900});
    Wait(2.2f);
    for (BotController* bot : bots) EXPECT_EQ(bot->troop.animator->StateName(), "death");
    EXPECT_THAT(host.calls, ElementsAre("Draw"));
}

// The bomber either goes off by itself or is killed first. In both cases the victim loses 10 once
// and one kill is noted, but only the killed one plays the death clip.
TEST_F(Damage, ASelfDestroyingTroopStrikesOnceAndDiesOnceHoweverItEnds) {
    for (const bool isKilled : {false, true}) {
        Restart();
        TroopKind& bomber = Fighter(Army::Bomber_Man);
        bomber.stats.clientStats.isAutoDie = true;
        bomber.stats.clientStats.attackInfo_Melee[0].botAttackType = AttackType::SHPERE;
        BotController& victim = Spawn(Dummy(), kPlayer, {0, 0});
        BotController& bot = Spawn(bomber, kEnemy, {1, 0});
        StartBattle();
        bot.debug.die = isKilled;
        Wait(1.5f);
        // A late event from the clip must not strike a second time.
        bot.AttackMelee(AudioType::NONE);
        EXPECT_EQ(victim.botInfo.health, 90);
        EXPECT_EQ(host.kills, 1);
        EXPECT_EQ(bot.troop.animator->StateName() == "death", isKilled);
    }
}

}  // namespace
}  // namespace muster
