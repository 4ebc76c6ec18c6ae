/*
 * Covers how attacks choose their victims, advance through their sequence, fly, bleed, keep their
 * rhythm and sound. Some tests drive a single troop by hand through Strike, AttackRanged or an
 * animation event, while others let the stage run and count what happens. The last ones work on
 * the real content, so they also tie the shipped kinds to their shown speeds, sounds and effects.
 */
#include <set>

#include "battle/battle_fixture.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"

namespace muster {
namespace {

using Attacks = BattleFixture;

// Zero degrees is the way a player's troop faces when spawned, and the second component becomes
// the z of the field.
Vec2 Polar(float distance, float degrees) {
    return Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * distance;
}

// The sphere's centre lies 2 ahead, so a foe at 3.3 is 1.3 from it and hit, while one at 3.5 is
// not. The cone reaches 45 degrees to either side. At 2 units and 50 degrees the foe's centre is
// only about 0.17 outside that edge, less than its extra radius of 0.4, and it is hit; at 80
// degrees it is not, unless it stands as close as 0.9.
TEST_F(Attacks, AreaBlowsHitTheEnemiesInTheirShape) {
    AttackInfo_Melee sphere{.botAttackType = AttackType::SHPERE, .sphereCenterOffset = {0, 0, 2}};
    const AttackInfo_Melee cone{.botAttackType = AttackType::CONE, .coneAngle = 90, .coneRadius = 3};
    const struct {
        AttackInfo_Melee attack;
        Vec2 place;
        bool isHit;
    } cases[] = {
        {sphere, {3.3f, 0}, true},     {sphere, {3.5f, 0}, false},      {sphere, {-1, 0}, false},
        {cone, Polar(0.9f, 80), true}, {cone, Polar(2, 80), false},     {cone, Polar(2, 50), true},
        {cone, Polar(4, 0), false},    {cone, Polar(0.9f, 120), false},
    };
    for (const auto& [attack, place, isHit] : cases) {
        Restart();
        TroopKind& kind = Fighter();
        kind.stats.clientStats.attackInfo_Melee = {attack};
        BotController& bot = Spawn(kind, kPlayer, {0, 0});
        // The ally stands at the sphere's centre and inside the cone, so only its side can spare
        // it.
        const BotController& ally = Spawn(Dummy(), kPlayer, {2, 0});
        const BotController& foe = Spawn(Dummy(), kEnemy, place);
        // The fixture's own StartBattle would also run a few frames; here none pass, so the blow
        // falls with everyone still at the tabled place and facing.
        Register();
        Controller().StartBattle();
        Strike(bot);
        EXPECT_EQ(foe.botInfo.health, isHit ? 90 : 100) << place.x << ", " << place.y;
        EXPECT_EQ(ally.botInfo.health, 100);
    }
}

// The second attack deals 40 where the first deals 20. Below the sixth level three blows of the
// first take 30. At the sixth the order 1, 0, 1 takes 20, 10 and 20, leaving 50.
TEST_F(Attacks, TheSequenceAdvancesOnlyWithBlowsInRangeAndChangesAtTheSixthLevel) {
    TroopKind& kind = Fighter();
    kind.stats.clientStats.attackInfo_Melee.resize(2);
    kind.stats.clientStats.attackSequence_SpecialAbility = {1, 0};
    for (const auto& [level, healthLeft] : {std::pair(5, 70), {6, 50}}) {
        Restart();
        BotController& bot = Spawn(kind, kPlayer, {0, 0}, level);
        const BotController& foe = Spawn(Dummy(), kEnemy, {1, 0});
        // The foe is not registered yet, so this blow finds nobody. Had it advanced the sequence,
        // the sixth level would go on with 0, 1, 0 and leave 60.
        Strike(bot);
        StartBattle();
        for (int blow = 0; blow < 3; ++blow) Strike(bot);
        EXPECT_EQ(foe.botInfo.health, healthLeft);
    }
}

TEST_F(Attacks, AShotArcsAndLandsEvenAfterItsShooterDies) {
    BotController& bot = Spawn(Shooter(), kPlayer, {0, 0});
    // A second troop keeps the player's army from being empty once the shooter is gone.
    Spawn(Dummy(), kPlayer, {-5, 0});
    const BotController& foe = Spawn(Fighter(), kEnemy, {9.9f, 0});
    StartBattle();
    bot.AttackRanged(AudioType::NONE);
    bot.debug.die = true;
    float peak = 0;
    for (int frame = 0; frame < 90; ++frame) {
        stage->Frame();
        // The highest model in any frame is taken as the projectile, since the troops stay on the
        // ground.
        for (const auto& model : stage->world.All<ModelRenderer>()) peak = std::max(peak, model.Object().Position().y);
    }
    // The shot leaves from a height of 1, and its peak adds 0.69 of the maxY of 2.
    EXPECT_NEAR(peak, 1 + 2 * 0.69f, 0.05f);
    EXPECT_EQ(foe.botInfo.health, 90);
}

TEST_F(Attacks, ShotsAndBleedingOutliveTheirTroopsAndThePoolsShrinkBack) {
    // Counted before any troop exists, so that it can be compared with the field after everything
    // has been cleared.
    const int objects = stage->world.ObjectCount();
    BotController& bot = Spawn(Shooter(), kPlayer, {0, 0});
    BotController& foe = Spawn(Dummy(), kEnemy, {9, 0});
    StartBattle();
    for (int shot = 0; shot < 60; ++shot) bot.AttackRanged(AudioType::NONE);
    foe.ReceiveDamage({.hasDoT = true, .DoTAmount = 1, .DoTSeconds = 9});
    // Both armies go while shots are in the air and seven of the nine seconds of bleeding are
    // still to come after the wait; no routine may be left running on a removed troop.
    Armies().ResetArmyPlayer();
    Armies().ResetArmyEnemy();
    Wait(2);
    EXPECT_TRUE(Controller().Bots(kEnemy).empty());
    EXPECT_EQ(stage->world.RoutineCount(), 0);
    // The pools still hold the objects of the sixty shots here, and only ResetPools gives them up.
    EXPECT_GT(stage->world.ObjectCount(), objects);
    Controller().ResetPools();
    stage->Frame();
    EXPECT_EQ(stage->world.ObjectCount(), objects);
}

TEST_F(Attacks, ATroopWithBothPartsStrikesUpCloseAndShootsFromAfar) {
    TroopKind& kind = Shooter();
    // Shooter cleared the melee list, so this is its only melee attack, and the ID of 1 tells it
    // apart from the ranged one, which reports 0.
    kind.stats.clientStats.attackInfo_Melee.emplace_back().specialAnimID = 1;
    kind.stats.serverBaseStats._rangedMeleeAttackDist = 2;
    for (const auto& [distance, attackID] : {std::pair(1.9f, 1), {2.2f, 0}}) {
        Restart();
        const BotController& bot = Spawn(kind, kPlayer, {0, 0});
        Spawn(Dummy(), kEnemy, {distance, 0});
        StartBattle();
        EXPECT_EQ(bot.GetSpecialAttackID(), attackID);
    }
}

TEST_F(Attacks, AnEventsTextActsTokenByToken) {
    BotController& bot = Spawn(Fighter(), kPlayer, {0, 0});
    BotController& foe = Spawn(Dummy(), kEnemy, {1, 0});
    StartBattle();
    // One started attack serves all the rows, since the blows come from the events alone.
    bot.botAttack_melee->StartAttackMelee();
    // Each well-formed Audio token lands one blow and a Particle token none. Names are
    // case-sensitive, and a number that cannot be read ends the text there, so the last row gives
    // one blow and not two.
    for (const auto& [text, blows] :
         {std::pair("Audio:2|Particle:1", 1), {"Audio:1|Audio:2", 2}, {"audio:2", 0}, {"Audio:1|Audio:x|Audio:1", 1}}) {
        foe.botInfo.health = 100;
        AnimationEventListener(bot).OnAnimationEvent({.id = HashName("AnimationEvent_AttackMelee"), .argument = text});
        EXPECT_EQ(foe.botInfo.health, 100 - 10 * blows) << text;
    }
}

TEST_F(Attacks, EveryKindStrikesAtItsShownHitSpeed) {
    for (const TroopKind& kind : content.troops.kinds) {
        // Such a troop dies with its own attack and has no rhythm to measure.
        if (kind.stats.clientStats.isAutoDie) continue;
        Restart();
        // Mobility is the one ability that changes the shown speed.
        const int level = kind.stats.clientStats.specialAbility == SpecialAbility::MOBILITY ? 6 : 1;
        Spawn(kind, kPlayer, {0, 0}, level);
        BotController& foe = Spawn(Dummy(), kEnemy, {kind.stats.serverBaseStats._attackDist - 0.1f, 0});
        StartBattle();
        int hits = 0;
        while (stage->Seconds() < 20 * kind.stats.GetAttackSpeed_Display(level - 1)) {
            // Refilling the health in every frame keeps the foe alive and makes any drop below it
            // count as one hit, however many damages fall in that frame.
            foe.botInfo.health = 1e5f;
            stage->Frame();
            hits += foe.botInfo.health < 1e5f ? 1 : 0;
        }
        EXPECT_NEAR(hits, 20, 1) << kind.name;
    }
}

TEST_F(Attacks, BetweenThemTheKindsPlayEverySoundAndEffect) {
    std::set<std::string> heard;
    std::set<const ParticleEffect*> seen;
    for (const TroopKind& kind : content.troops.kinds) {
        Restart();
        Spawn(kind, kPlayer, {-4, 0});
        TroopKind& rival = Fighter();
        // A plain blow takes half its damage, so the rival needs about twelve to kill a kind of
        // ordinary defence, which leaves time for its attacks to be heard and seen. The rival's
        // own health keeps it standing meanwhile.
        Numbers(rival) = {._health = 1e6f, .damage = {kind.stats.GetHealth_Display(5) / 6}};
        Spawn(rival, kEnemy, {4, 0});
        StartBattle();
        while (host.calls.empty() && !stage->IsOver()) {
            stage->Frame();
            for (const ParticleSystem& system : stage->world.All<ParticleSystem>()) {
                // A system that exists but has put out nothing does not count as seen.
                if (!system.Emissions().empty() || !system.Path().empty()) seen.insert(&system.Effect());
            }
        }
        // Restart clears the list, so it has to be gathered before the next kind's turn.
        heard.insert(sounds.begin(), sounds.end());
    }
    for (const AudioType type : EnumValues<AudioType>()) {
        EXPECT_EQ(heard.contains(AssetName(type)), type != AudioType::NONE) << EnumName(type);
    }
    for (const std::string& effect : BattleEffectNames(content.battle, content.troops)) {
        EXPECT_TRUE(seen.contains(&EffectLibrary::Get(effect))) << effect;
    }
}

// The repeat after 0.05 seconds is dropped and the one after 0.12 is heard, so the shortest gap
// lies between the two. FIREBREATH, asked for at the same moment as the two clangs, stays silent
// as well.
TEST_F(Attacks, ASoundIsDroppedWhenItFollowsItsLikeTooClosely) {
    BotController& bot = Spawn(Dummy(), kPlayer, {0, 0});
    for (const AudioType type : {AudioType::METAL_CLANG, AudioType::FLESH_CLANG, AudioType::FIREBREATH}) {
        bot.PlayAttackAudio(type);
    }
    Wait(0.05f);
    bot.PlayAttackAudio(AudioType::METAL_CLANG);
    Wait(0.07f);
    bot.PlayAttackAudio(AudioType::METAL_CLANG);
    EXPECT_THAT(sounds, testing::ElementsAre("metal_clang", "flesh_clang", "metal_clang"));
}

}  // namespace
}  // namespace muster
