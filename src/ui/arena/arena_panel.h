#pragma once

#include "online/online_views.h"
#include "ui/panel_family.h"

namespace muster {

struct Arena_Gui;

/// The way into an arena match: the panel's gates, the search for an opponent, and the set-up of the fight with its
/// count-down. `DailyWins`, `TrophyRoad` and `NameForm` look after the rest of the panel.
class ArenaPanel final : public PanelFamily, public ArenaView {
public:
    explicit ArenaPanel(Ui_Manager& ui);

    void Init() override;

    /// Opens the panel, or says in a toast why not.
    void OpenArena();

    /// With `disconnect`, the search that is under way is called off too.
    void CloseSearchBattle(bool disconnect) override;
    void SetArenaBattle(const std::string& gridEnemy, const std::vector<ArmyValues>& armyLevels) override;
    void SetArenaGamePanel(int enemyLevel, int trophiesEnemy, const std::string& nameEnemy) override;
    void RefreshTrophies() override;

private:
    bool CheckGates();
    void CloseArena();
    void SearchBattle();
    void OpenSearchBattle();
    void DelayAutoStartArenaBattle();
    /// Opens the battlefield in the arena of the current trophies, with the player's army on it.
    void SetArenaEnvironmentBasedOnTrophies();
    void StartCountDown();

    Arena_Gui& arena_Gui;
    RoutineHandle mirrorMatch;
};

}  // namespace muster
