/*
 * Keeps the living troops of both sides registered and carries a battle from set-up to reset.
 * Register puts a troop into `bots` by name and into its side's list, and BotRemoved takes it out
 * of both, so the two must change together. A death runs through BotDied, which drops the troop,
 * counts it if it was an enemy, and then lets CheckBattleEnd look at what is left.
 */
#include "battle/game_controller.h"

#include <algorithm>

#include "army/army_manager.h"
#include "battle/bot_controller.h"
#include "battle/camera_battle_manager.h"
#include "battle/pools.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace muster {

GameController::GameController(const BattleContent& content) : content(content) {}

GameController::~GameController() = default;

void GameController::Awake() {
    // Pools() dereferences this pointer, so it may be called only after Awake.
    pools = std::make_unique<BattlePools>(Object(), content.pools);
    GetWorld().System<Navigation>().SetBounds(content.rules.fieldHalfSize);
}

void GameController::FixedUpdate() {
    player_bots.RefreshPlaces();
    enemy_bots.RefreshPlaces();
}

void GameController::AddAgent(TroopObject& troop) {
    troop.Add<BotController>(troop, *this);
}

void GameController::SetupStats(TroopObject& troop, const ArmyStats& stats, int level, bool isBot1) {
    troop.Get<BotController>()->botInfo.SetupStats(stats, level, isBot1);
}

void GameController::GoToDestination(TroopObject& troop, Vec3 destination) {
    BotController& bot = *troop.Get<BotController>();
    bot.botSiege.GoToDestination(destination);
    bot.botAnimation.InitializeSpeedMutlipliers();
}

void GameController::AddPlayerBotsFromArmyManager() {
    RegisterSide(true, army_Manager->ArmyPlayer);
    // Player troops stay registered from one siege wave to the next, and SiegeBotReachedDest reads
    // this flag to register them only once.
    playerIsRegistered = true;
}

void GameController::AddEnemyBotsFromArmyManager() {
    RegisterSide(false, army_Manager->ArmyEnemy);
}

void GameController::AddSpawnedBots(const std::vector<BotController*>& troops) {
    LogWarning("=============== NOT USING ARMY MANAGER ===============");
    // Keeps CheckBattleEnd from starting the game-over delay; only the stalemate rule still
    // applies.
    useArmyManager = false;
    for (BotController* bot : troops) Register(*bot);
}

// Replaces a side instead of adding to it. The loop empties the old list first, which relies on a
// listed troop also being in `bots` under its own name.
void GameController::RegisterSide(bool isBot1, const std::vector<Handle<TroopObject>>& troops) {
    while (!Bots(isBot1).empty()) BotRemoved(*Bots(isBot1)[0]);
    for (const Handle<TroopObject>& troop : troops) {
        if (troop) Register(*troop->Get<BotController>());
    }
}

void GameController::Register(BotController& bot) {
    BotList& side = bot.IsBot1() ? player_bots : enemy_bots;
    // The number is the side's size before the troop joins, so the third player troop gets Bot1_2.
    bot.Setup((bot.IsBot1() ? "Bot1_" : "Bot2_") + std::to_string(side.size()));
    bots.emplace(bot.troop.name, &bot);
    side.Add(bot);
}

void GameController::StartBattle() {
    gameIsPlaying = true;
    for (BotController* bot : AllBots()) bot->StartPlayingBattle();
    // Armies that can never meet, or an empty one, bring no death at which to notice it.
    CheckBattleEnd();
}

void GameController::ResetEverything() {
    // Lowered first, so that a death reported while the troops stop cannot start another ending.
    gameIsPlaying = false;
    for (BotController* bot : AllBots()) bot->StopPlayingBattle();
    bots.clear();
    player_bots = enemy_bots = {};
    playerIsRegistered = false;
    ResetWave();
}

// Clears the wave but keeps the lists, the names and playerIsRegistered, so that the player's
// survivors can fight the next wave.
void GameController::SiegeResetEverything() {
    gameIsPlaying = false;
    for (BotController* bot : AllBots()) {
        bot->CheckShouldDie();
        bot->StopPlayingBattle();
    }
    ResetWave();
}

void GameController::ResetWave() {
    enemyBotsReachingDest = enemyBotsReachedDest = 0;
    stationaryDestroyed = false;
    destroyStationary.Stop();
    delayGameOver.Stop();
}

void GameController::ResetPools() {
    for (auto& [type, pool] : pools->projectiles) pool.ResetEverything();
    for (auto& [type, pool] : pools->particles) pool.ResetEverything();
}

BotController* GameController::GetBotController(const std::string& name) const {
    const auto found = bots.find(name);
    return found == bots.end() ? nullptr : found->second;
}

const BattleRules& GameController::Rules() const {
    return content.rules;
}

// Returns a fresh copy, because hurting or stopping a troop may end in BotRemoved, which would
// alter the lists under a running loop.
std::vector<BotController*> GameController::AllBots() const {
    std::vector<BotController*> all(player_bots.begin(), player_bots.end());
    all.insert(all.end(), enemy_bots.begin(), enemy_bots.end());
    return all;
}

void GameController::BotDied(BotController& bot) {
    BotRemoved(bot);
    if (!bot.IsBot1()) CountKill(bot.troop.kind.army);
    CheckBattleEnd();
}

void GameController::BotRemoved(BotController& bot) {
    // Compares the pointer as well as the name, so a troop that was already dropped or never
    // registered changes nothing.
    if (GetBotController(bot.troop.name) != &bot) return;
    bots.erase(bot.troop.name);
    (bot.IsBot1() ? player_bots : enemy_bots).Remove(bot);
}

void GameController::CountKill(Army army) {
    army_Manager->DeadArmyCountBasedOnRarity(army);
    ui_Manager->SetArmyInfoContentBasedOnRemainingTroops(army);
    if (ui_Manager->GetGameMode() != GameMode::Siege_Mode) return;
    ui_Manager->SetCountArmyInfoInGame();
    siege_Manager->SetProgress(EnumName(army));
}

void GameController::SiegeBotReachingDest(bool isBot1) {
    if (!isBot1 && ui_Manager->GetGameMode() == GameMode::Siege_Mode) ++enemyBotsReachingDest;
}

void GameController::SiegeBotReachedDest(bool isBot1) {
    if (isBot1 || ui_Manager->GetGameMode() != GameMode::Siege_Mode) return;
    // With 12 enemies on the march, the first 11 arrivals return here and the twelfth goes on.
    // SiegeBotReachingDest must have counted all of them before the first arrives, or the counts
    // could match too early.
    if (++enemyBotsReachedDest != enemyBotsReachingDest) return;
    if (!playerIsRegistered) AddPlayerBotsFromArmyManager();
    AddEnemyBotsFromArmyManager();
    for (BotController* bot : AllBots()) {
        bot->botSiege.DisableObstacle();
        bot->botSiege.StopPlayingSiege();
    }
    cameraBattleManager->PlayCinematic(true);
}

}  // namespace muster
