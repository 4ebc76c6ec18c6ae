#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "state/army.h"
#include "state/game_mode.h"
#include "state/rewards.h"
#include "ui/panel_family.h"

namespace muster {

struct Results_Gui;

/// Turns a battle's outcome into what is saved and what the player sees, by game mode, and leads from the results
/// through the reward steps back to the menus.
class ResultsPanel final : public PanelFamily {
public:
    explicit ResultsPanel(Ui_Manager& ui);

    /// Raised once the outcome is saved, for that mode's panel to catch up. The flag says whether rewards were granted:
    /// for a level or a siege, that it has just been completed.
    Signal<GameMode, bool> recorded;

    /// Raised when the results have been left and the camp shows. With the flag set, that mode's panel should open;
    /// otherwise a new troop's card is about to.
    Signal<GameMode, bool> left;

    void Init() override;
    void SetResults(BattleResult battleResult);

private:
    void BringIn();
    void SetResultsLevels(BattleResult battleResult);
    void SetLevelRewards(BattleResult battleResult, int selectedLevel, bool isLevelCompleted);
    void SetResultsSiege();
    void SetSiegeRewards(bool isSiegeCompleted);
    void SetResultsArena(BattleResult battleResult);
    void SetArenaRewards(BattleResult battleResult);
    void ShowArenaPlayers(BattleResult battleResult);
    void SetRewards(bool completedFirstTime, const std::vector<Reward>& rewards);
    void SetRewardsStones();
    void Continue();
    void Leave(Army troopUnlocked);

    Results_Gui& results_Gui;
    bool willGetReward = false;
};

}  // namespace muster
