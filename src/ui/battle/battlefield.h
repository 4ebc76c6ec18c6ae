#pragma once

#include <vector>

#include "state/army.h"
#include "state/environment_type.h"

// The steps on and off the battlefield that all three game modes take.

namespace muster {

class Ui_Manager;

/// Shows that place through the game camera, with the player's selected army on its grid.
void OpenBattlefield(Ui_Manager& ui, EnvironmentType environment);

/// Takes both armies off their grids, and starts a new tally of the enemy.
void LeaveGrids(Ui_Manager& ui);

/// Enters both armies with the battle controller, and opens the HUD on the enemy's.
void EnlistArmies(Ui_Manager& ui, const std::vector<ArmyValues>& enemy);

/// Removes both armies, their grids and the place, and goes back to the menu camera.
void CloseBattlefield(Ui_Manager& ui);

/// Shows the camp with its troops at rest.
void OpenCamp(Ui_Manager& ui);

}  // namespace muster
