/*
 * Checks what a special ability does to damage, health and speed when two troops trade blows by
 * hand. Face builds the pair on a fresh stage, Exchange plays a string of blows through Strike,
 * and the tests then read health or speed straight from botInfo. The two pointers set by Face hold
 * until the next Restart, so a case has to call Face before it touches them.
 */
#include "battle/battle_fixture.h"

namespace muster {
namespace {

using enum SpecialAbility;

/// A player's troop with an ability, face to face with a beast. A plain blow of either takes 10 health.
class Abilities : public BattleFixture {
protected:
    void Face(SpecialAbility ability, ServerLevelStats numbers, int level = 6) {
        Restart();
        TroopKind& kind = Fighter();
        kind.stats.clientStats.specialAbility = ability;
        kind.stats.serverBaseStats = {.frenzyHealthPercent = 0.8f, .counterTroopType = TroopType::BEAST};
        // The table rows leave damage unset, so the usual 20 is put back here. All six levels then
        // share the same numbers, which leaves the level itself as the only difference between a
        // fifth-level and a sixth-level troop.
        numbers.damage = {20};
        kind.stats.serverLevelsStats.assign(6, numbers);
        TroopKind& beast = Fighter();
        beast.stats.clientStats.troopType = TroopType::BEAST;
        own = &Spawn(kind, kPlayer, {0, 0}, level);
        foe = &Spawn(beast, kEnemy, {1, 0});
        StartBattle();
    }

    /// Plays an exchange: 'o' is a blow of the own troop, 'f' one of the foe.
    void Exchange(std::string_view blows) {
        for (const char blow : blows) Strike(blow == 'o' ? *own : *foe);
    }

    BotController* own = nullptr;
    BotController* foe = nullptr;
};

// Worked rows: the second FRENZY blow comes at 80 health, the 0.8 threshold, so the foe goes 90,
// 70, 50. LIFE_STEAL returns 7.5 a blow but never lifts health past 100. COUNTER_HEALTH takes the
// plain 10 plus 22.5, which is half of the 90 then left, halved again by the damage scaling.
TEST_F(Abilities, EachChangesAnExchangeOfBlowsFromTheSixthLevelOnly) {
    const struct {
        SpecialAbility ability;
        ServerLevelStats numbers;
        std::string_view blows;
        float ownHealth, foeHealth;
    } cases[] = {
        {DAMAGE_INCREASE, {.damageIncreaseAmount = 4, .maxDamageIncreaseAmount = 10}, "ooooo", 100, 32},
        {DAMAGE_REFLECT, {.damageReflectPercent = 0.5f}, "ff", 80, 95},
        {FIRST_BOOST_ATTACK_MOVEMENT, {.firstDamageBoost = 40}, "oo", 100, 60},
        {LIFE_STEAL, {.lifeStealPercent = 0.75f}, "ofoo", 100, 70},
        {LIFE_STEAL, {.lifeStealPercent = 0.75f}, "ffo", 87.5f, 90},
        {DAMAGE_BLOCK, {.damagesBlockCounter = 3}, "fffffff", 50, 100},
        {DAMAGE_REDUCE, {.damageReducePercent = 0.25f}, "f", 92.5f, 100},
        {FRENZY, {.frenzyDamageBoost = 20}, "fofofo", 70, 50},
        {COUNTER_TROOP, {.counterTroopDamageBoost = 10, .counterTroopDamageReducePerc = 0.5f}, "of", 95, 85},
        {COUNTER_HEALTH, {.counterHealthDamagePerc = 0.5f}, "o", 100, 67.5f},
        {HEALTH_INCREASE, {.healthIncrease = 25}, "f", 115, 100},
    };
    for (const auto& [ability, numbers, blows, ownHealth, foeHealth] : cases) {
        SCOPED_TRACE(EnumName(ability));
        Face(ability, numbers);
        Exchange(blows);
        EXPECT_EQ(own->botInfo.health, ownHealth);
        EXPECT_EQ(foe->botInfo.health, foeHealth);

        // One level lower the same exchange has to cost exactly 10 a blow on both sides.
        Face(ability, numbers, 5);
        Exchange(blows);
        EXPECT_EQ(own->botInfo.health, 100 - 10 * std::ranges::count(blows, 'f'));
        EXPECT_EQ(foe->botInfo.health, 100 - 10 * std::ranges::count(blows, 'o'));
    }
}

TEST_F(Abilities, SpeedBoostsStartAndEndWithTheirAbility) {
    const struct {
        SpecialAbility ability;
        ServerLevelStats numbers;
        float before, after;
    } cases[] = {
        {MOBILITY, {.mobilitySpeedBoost = 1}, 3, 3},
        {FIRST_BOOST_ATTACK_MOVEMENT, {.firstSpeedBoost = 2}, 4, 2},
        {FRENZY, {.frenzySpeedBoost = 1}, 2, 3},
    };
    for (const auto& [ability, numbers, before, after] : cases) {
        Face(ability, numbers);
        EXPECT_EQ(own->botInfo.speed, before);
        // One blow of its own spends the first-attack boost, and three from the foe bring health
        // to 70, below the frenzy threshold of 80.
        Exchange("offf");
        EXPECT_EQ(own->botInfo.speed, after);
        EXPECT_EQ(own->botInfo.walkSpeed, after / 2);
    }
}

TEST_F(Abilities, HitsThatAreNotReflectableAreNeitherBlockedNorReflected) {
    for (const SpecialAbility ability : {DAMAGE_BLOCK, DAMAGE_REFLECT}) {
        // A counter of 1 and full reflection would show on the very first hit if it counted for
        // either ability.
        Face(ability, {.damageReflectPercent = 1, .damagesBlockCounter = 1});
        EXPECT_EQ(own->ReceiveDamage({.damage = 20, .fromWhom = foe}), 10);
        EXPECT_EQ(foe->botInfo.health, 100);
    }
}

}  // namespace
}  // namespace muster
