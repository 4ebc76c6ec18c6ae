#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "app/game_content.h"
#include "app/platform.h"
#include "battle/bot_controller.h"
#include "skirmish/skirmish.h"

namespace muster {

/// Stands where the panels, the campaign and the game server would, and notes what a battle tells them.
struct BattleHost : BattleView, BattleLevels, BattleSiege, ArenaReporter {
    GameMode mode = GameMode::Levels_Mode;
    int levelsCompleted = 5;
    int siegesCompleted = 1;
    int garrison = 0;
    int kills = 0;
    int savedKills = 0;
    std::function<void()> releaseWave = [] {};
    std::vector<std::string> calls;

    GameMode GetGameMode() const override { return mode; }
    bool SkipsTutorial() const override { return false; }
    void SetResults(BattleResult result) override { calls.emplace_back(EnumName(result)); }
    void SetArmyInfoContentBasedOnRemainingTroops(Army) override { ++kills; }
    void SetCountArmyInfoInGame() override {}
    void CloseArmyInfoAnimation(float, float) override {}
    void OpenRate() override { calls.emplace_back("OpenRate"); }
    int CountLevelsCompleted() const override { return levelsCompleted; }
    int CountSiegesCompleted() const override { return siegesCompleted; }
    int GetTargetSiege() const override { return 0; }
    int TotalSiegeArmyCount(int) const override { return garrison; }
    int DeadSiegeArmyCount(int) const override { return savedKills; }
    void InitProgress() override {}
    void SetProgress(std::string_view) override {}
    void SetSiegeProgress() override { savedKills = kills; }
    void IncreaseWaveIndex() override { calls.emplace_back("NextWave"); }
    void SetSiegeWaveBattle() override { releaseWave(); }
    void Send_Won() override { calls.emplace_back("Send_Won"); }
    void Send_Draw() override { calls.emplace_back("Send_Draw"); }
    void Send_Lost() override { calls.emplace_back("Send_Lost"); }
};

/// A battlefield on the real engine, with troops whose numbers the test sets, so that no tuning can break it.
class BattleFixture : public testing::Test {
protected:
    static constexpr bool kPlayer = true;
    static constexpr bool kEnemy = false;

    BattleFixture();

    /// Clears the field for the next case of a table.
    void Restart();

    /// A kind with the clips of `looks`, 100 health, one single-target blow of 20 a second, and no ability.
    TroopKind& Fighter(Army looks = Army::Knight);
    /// A fighter that never moves and reaches nobody.
    TroopKind& Dummy();
    /// A fighter that shoots from 10 units instead.
    TroopKind& Shooter();
    static ServerLevelStats& Numbers(TroopKind& kind) { return kind.stats.serverLevelsStats.back(); }

    /// Puts a troop at (x, z), facing the other side, at the level whose `Numbers` the test can set.
    BotController& Spawn(const TroopKind& kind, bool isPlayer, Vec2 place, int level = 6);
    void Register();
    void StartBattle();
    void Wait(float seconds);
    /// Sends a troop the event that its clips would.
    static void Strike(BotController& bot);

    GameController& Controller() { return stage->battle->gameController; }
    Army_Manager& Armies() { return stage->field->army_Manager; }

    Platform platform{LaunchOptions{}};
    const GameContent content;
    std::deque<TroopKind> kinds;
    BattleHost host;
    std::vector<std::string> sounds;
    std::optional<skirmish::Skirmish> stage;
};

}  // namespace muster
