#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "army/troop_agents.h"
#include "battle/battle_links.h"
#include "battle/bot_list.h"
#include "engine/scene/component.h"

namespace muster {

class Army_Manager;
class Audio_Manager;
class AudioBattleManager;
class BotController;
class CameraBattleManager;
struct BattleContent;
struct BattlePools;
struct BattleRules;

/// Runs a battle: registers the troops of both sides, starts them, counts their deaths, and hands the outcome to the
/// mode that started the battle. It also holds what all troops share.
class GameController : public Component, public TroopAgents {
public:
    explicit GameController(const BattleContent& content);
    ~GameController() override;

    BattleView* ui_Manager = nullptr;
    BattleLevels* level_Manager = nullptr;
    BattleSiege* siege_Manager = nullptr;
    ArenaReporter* multiplayerController = nullptr;
    Army_Manager* army_Manager = nullptr;
    Audio_Manager* audio_Manager = nullptr;
    AudioBattleManager* audioBattleManager = nullptr;
    CameraBattleManager* cameraBattleManager = nullptr;

    /// Registers the troops that the army field has laid out for one side.
    void AddPlayerBotsFromArmyManager();
    void AddEnemyBotsFromArmyManager();
    /// Registers troops that the army field does not know. The end of their battle is never decided.
    void AddSpawnedBots(const std::vector<BotController*>& troops);

    void StartBattle();
    bool GameIsPlaying() const { return gameIsPlaying; }
    /// Forgets the battle, without a result.
    void ResetEverything();
    /// Shrinks the pools of projectiles and effects back to their start sizes.
    void ResetPools();

    const BotList& Bots(bool isBot1) const { return isBot1 ? player_bots : enemy_bots; }
    /// The live troop whose object has this name, or null.
    BotController* GetBotController(const std::string& name) const;
    const BattleRules& Rules() const;
    BattlePools& Pools() { return *pools; }

    void BotDied(BotController& bot);
    /// Drops a troop whose object is being deleted while it lives.
    void BotRemoved(BotController& bot);
    void SiegeBotReachingDest(bool isBot1);
    void SiegeBotReachedDest(bool isBot1);

    void AddAgent(TroopObject& troop) override;
    void SetupStats(TroopObject& troop, const ArmyStats& stats, int level, bool isBot1) override;
    void GoToDestination(TroopObject& troop, Vec3 destination) override;

    void Awake() override;
    void FixedUpdate() override;

private:
    void RegisterSide(bool isBot1, const std::vector<Handle<TroopObject>>& troops);
    void Register(BotController& bot);
    std::vector<BotController*> AllBots() const;
    void CountKill(Army army);

    void CheckBattleEnd();
    bool HasWipedOutSide() const { return player_bots.empty() || enemy_bots.empty(); }
    bool CheckStationaryUnreachable() const;
    Routine DestroyStationary_CR();
    Routine DelayGameOver();

    void GameOver(BattleResult result);
    void EndArenaMatch(BattleResult result);
    void EndSiegeWave(BattleResult result);
    void StartNextWave();
    void ShowResults(BattleResult result);
    void SiegeResetEverything();
    void ResetWave();

    const BattleContent& content;
    std::unique_ptr<BattlePools> pools;
    std::unordered_map<std::string, BotController*> bots;
    BotList player_bots;
    BotList enemy_bots;
    bool playerIsRegistered = false;
    int enemyBotsReachingDest = 0;
    int enemyBotsReachedDest = 0;
    bool useArmyManager = true;
    bool gameIsPlaying = false;
    bool stationaryDestroyed = false;
    RoutineHandle delayGameOver;
    RoutineHandle destroyStationary;
};

}  // namespace muster
