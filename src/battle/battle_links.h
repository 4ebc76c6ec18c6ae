#pragma once

#include <string_view>

#include "state/army.h"
#include "state/game_mode.h"

namespace muster {

/// What a battle asks of the user interface.
class BattleView {
public:
    virtual GameMode GetGameMode() const = 0;
    /// Whether the player's first battles go without their easing.
    virtual bool SkipsTutorial() const = 0;

    /// Called once for each level or arena battle, and once for each siege attack.
    virtual void SetResults(BattleResult result) = 0;
    /// Takes one troop off the enemy's strip.
    virtual void SetArmyInfoContentBasedOnRemainingTroops(Army army) = 0;
    /// Counts one more kill of a siege.
    virtual void SetCountArmyInfoInGame() = 0;
    virtual void CloseArmyInfoAnimation(float duration, float delay) = 0;
    virtual void OpenRate() = 0;

protected:
    ~BattleView() = default;
};

/// What a battle asks of the campaign.
class BattleLevels {
public:
    virtual int CountLevelsCompleted() const = 0;

protected:
    ~BattleLevels() = default;
};

/// What a battle asks of the siege under attack.
class BattleSiege {
public:
    virtual int CountSiegesCompleted() const = 0;
    virtual int GetTargetSiege() const = 0;
    virtual int TotalSiegeArmyCount(int targetIndex) const = 0;
    virtual int DeadSiegeArmyCount(int targetIndex) const = 0;

    virtual void InitProgress() = 0;
    virtual void SetProgress(std::string_view nameID) = 0;
    virtual void SetSiegeProgress() = 0;
    virtual void IncreaseWaveIndex() = 0;
    virtual void SetSiegeWaveBattle() = 0;

protected:
    ~BattleSiege() = default;
};

/// Takes the outcome of an arena match to the game server.
class ArenaReporter {
public:
    virtual void Send_Won() = 0;
    virtual void Send_Draw() = 0;
    virtual void Send_Lost() = 0;

protected:
    ~ArenaReporter() = default;
};

}  // namespace muster
