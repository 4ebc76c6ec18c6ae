/*
 * Holds the steps that take the interface from the menu to a battle and back. `OpenBattlefield`
 * shows the place and the player's army, `LeaveGrids` frees the troops from their grids,
 * `EnlistArmies` hands both sides to the battle controller, and `CloseBattlefield` with `OpenCamp`
 * returns to the menu's side. The functions keep no state; everything they change belongs to the
 * managers in `Ui_Manager`.
 */
#include "ui/battle/battlefield.h"

#include "army/army_manager.h"
#include "army/grid_manager.h"
#include "battle/game_controller.h"
#include "state/player_prefs_saves.h"
#include "ui/battle/battle_hud.h"
#include "ui/environment/environment_manager.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

/// Lays the selected saved army out on the player's side.
void SetPlayerLevel(Grid_Manager& grids) {
    grids.SetGridFinalPlayer(PlayerPrefs_Saves::LoadGrid(), grids.Corners(), true);
}

void HideBattleGrids(Grid_Manager& grids) {
    grids.SetGridState(grids.gridPlayer_Parent, false);
    grids.SetGridState(grids.gridEnemy_Parent, false);
}

}  // namespace

void OpenBattlefield(Ui_Manager& ui, EnvironmentType environment) {
    ui.OpenGameCamera();
    ui.environment_Manager->SetEnvironment(environment);
    SetPlayerLevel(*ui.grid_Manager);
}

void LeaveGrids(Ui_Manager& ui) {
    // The troops leave first: hidden with their grids, they would lose their poses.
    ui.army_Manager->SetArmyParent(nullptr);
    HideBattleGrids(*ui.grid_Manager);
    ui.army_Manager->ResetDeadArmyCount();
    ui.army_Manager->ResetTotalArmyCount();
    // `EnlistArmies` sets the rarities anew, so it has to follow this function; in the other order
    // they would be lost.
    ui.army_Manager->ResetRaritiesEnemyArmy();
}

void EnlistArmies(Ui_Manager& ui, const std::vector<ArmyValues>& enemy) {
    // The strip is filled before the HUD opens, because opening starts its slide at once.
    ui.hud->SetArmyInfoContentGame(enemy);
    ui.hud->OpenGamePanel();
    ui.army_Manager->SetRaritiesEnemyArmy(enemy);
    ui.gameController->AddPlayerBotsFromArmyManager();
    ui.gameController->AddEnemyBotsFromArmyManager();
}

void CloseBattlefield(Ui_Manager& ui) {
    ui.army_Manager->ResetArmyPlayer();
    ui.army_Manager->ResetArmyEnemy();
    // The grids are hidden here as well, so closing does not depend on `LeaveGrids` having run.
    HideBattleGrids(*ui.grid_Manager);
    ui.environment_Manager->SetEnvironment(EnvironmentType::None);
    ui.OpenMenuCamera();
}

void OpenCamp(Ui_Manager& ui) {
    ui.SetCampState(true);
    ui.grid_Manager->ResetTroopsAnimators();
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Camp_Gui);
}

}  // namespace muster
