#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/battle_links.h"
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
class GameController : public Component {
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

    /// The live troops of a side, in the order of registration.
    const std::vector<BotController*>& Bots(bool isBot1) const { return (isBot1 ? player : enemy).bots; }
    /// The live troop whose object has this name, or null.
    BotController* GetBotController(const std::string& name) const;
    const BattleRules& Rules() const;
    BattlePools& Pools() { return *pools; }

    void BotDied(BotController& bot);
    /// Drops a troop whose object is being deleted while it lives.
    void BotRemoved(BotController& bot);
    void SiegeBotReachingDest(bool isBot1);
    void SiegeBotReachedDest(bool isBot1);

    void Awake() override;

private:
    struct Side {
        std::vector<BotController*> bots;
        int registered = 0;
    };

    void Register(BotController& bot);
    std::vector<BotController*> AllBots() const;
    void CountKill(Army army);

    void CheckBattleEnd();
    bool HasWipedOutSide() const { return player.bots.empty() || enemy.bots.empty(); }
    bool CheckStationaryUnreachable() const;
    Routine DestroyStationary_CR();
    Routine DelayGameOver();

    void GameOver(BattleResult result);
    void EndArenaMatch(BattleResult result);
    void EndSiegeWave(BattleResult result);
    void StartNextWave();
    void ShowResults(BattleResult result);
    void SiegeResetEverything();

    const BattleContent& content;
    std::unique_ptr<BattlePools> pools;
    std::unordered_map<std::string, BotController*> bots;
    Side player;
    Side enemy;
    int enemyBotsReachingDest = 0;
    int enemyBotsReachedDest = 0;
    bool useArmyManager = true;
    bool gameIsPlaying = false;
    bool stationaryDestroyed = false;
    RoutineHandle delayGameOver;
    RoutineHandle destroyStationary;
};

}  // namespace muster
