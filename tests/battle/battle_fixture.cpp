/*
 * Builds the small battlefield that the battle tests share. Restart makes a new stage and connects
 * it to the host, Fighter and its variants make kinds with plain numbers, and Spawn puts a troop
 * into its army. The controller learns of the armies only in Register, which StartBattle calls
 * before the fight begins.
 */
#include "battle/battle_fixture.h"

#include "support/run_frames.h"

namespace muster {

BattleFixture::BattleFixture() {
    // Added once for the fixture's whole life; Restart only empties the list.
    platform.audio.soundPlayed.Add([this](const std::string& sound) { sounds.push_back(sound); });
    Restart();
}

void BattleFixture::Restart() {
    // Replacing the stage destroys the old one with its troops, so references from Spawn end here.
    // The kinds are kept, and a test may go on using one after a restart.
    stage.emplace(content, 1);
    // The host is reset in place and keeps its address, but the new controller still has to be
    // given it.
    host = {};
    sounds.clear();
    Controller().ui_Manager = &host;
    Controller().level_Manager = &host;
    Controller().siege_Manager = &host;
    Controller().multiplayerController = &host;
}

TroopKind& BattleFixture::Fighter(Army looks) {
    // The deque never moves its elements when it grows, so kinds handed out earlier stay valid.
    TroopKind& kind = kinds.emplace_back(content.troops[looks]);
    kind.effects = {};
    kind.stats = {.clientStats = {._extraRadius = 0.4f, .attackInfo_Melee = {{}}, .attackSequence = {0}},
                  .serverLevelsStats = std::vector(6, ServerLevelStats{.damage = {20, 40}, .DOTAmount = {10, 10}})};
    return kind;
}

TroopKind& BattleFixture::Dummy() {
    TroopKind& kind = Fighter();
    kind.stats.clientStats._speed = 0;
    kind.stats.serverBaseStats._attackDist = 0;
    return kind;
}

TroopKind& BattleFixture::Shooter() {
    TroopKind& kind = Fighter(Army::Archer);
    kind.stats.clientStats.attackInfo_Melee.clear();
    kind.stats.clientStats.attackInfo_Ranged = {{.maxY = 2, .speed = 10, .projectileStartPos = kUp}};
    kind.stats.serverBaseStats._attackDist = 10;
    return kind;
}

BotController& BattleFixture::Spawn(const TroopKind& kind, bool isPlayer, Vec2 place, int level) {
    auto& troop = stage->world.Root().CreateChild<TroopObject>(kind.name, kind);
    troop.SetPosition({place.x, 0, place.y});
    troop.SetRotation(LookRotation(isPlayer ? kRight : -kRight));
    Controller().AddAgent(troop);
    Controller().SetupStats(troop, kind.stats, level, isPlayer);
    (isPlayer ? Armies().ArmyPlayer : Armies().ArmyEnemy).emplace_back(&troop);
    return *troop.Get<BotController>();
}

void BattleFixture::Register() {
    Controller().AddPlayerBotsFromArmyManager();
    Controller().AddEnemyBotsFromArmyManager();
}

void BattleFixture::StartBattle() {
    Register();
    Controller().StartBattle();
    // Gives the troops a few frames to make their first choice, which some tests read right away.
    Wait(0.04f);
}

void BattleFixture::Wait(float seconds) {
    RunFor(stage->world, seconds);
}

void BattleFixture::Strike(BotController& bot) {
    // The blow belongs to an attack under way, so the attack is started before its event is sent.
    bot.botAttack_melee->StartAttackMelee();
    bot.AttackMelee(AudioType::NONE);
}

}  // namespace muster
