/*
 * Switches the army field to level editing through its levelEditing settings, and logs the grid
 * text when the game quits. The constructor turns editing on; LoadEditLevel then names an existing
 * level to start from.
 */
#include "progression/level_editor.h"

#include "army/army_manager.h"
#include "army/grid_manager.h"
#include "engine/core/log.h"
#include "state/army_text.h"

namespace muster {

LevelEditor::LevelEditor(Army_Manager& army_Manager) : army_Manager(army_Manager) {
    army_Manager.levelEditing.setLevels = true;
    army_Manager.allAvailable = true;
}

void LevelEditor::LoadEditLevel(int number, const LevelValues& editLevelValue, bool refreshGridSize) {
    editedNumber = number;
    // PlayerLevel_Manager reads these settings when it sets up the grid, so they must be in place
    // before SetValuesBasedOnPlayerLevel runs to count in that pass.
    LevelEditing& editing = army_Manager.levelEditing;
    editing.editLevel = true;
    editing.refreshGridSize = refreshGridSize;
    editing.grid = editLevelValue.grid;
}

void LevelEditor::OnApplicationQuit() {
    LogInfo("The edited grid: {}", army_Manager.grid_Manager->SetGrid());
    if (const std::vector<GridRecord> leftOut = army_Manager.grid_Manager->TroopsLeftOut(); !leftOut.empty())
        LogWarning("It leaves out {}, which stand off the grid", DescribeTroops(leftOut));
    if (editedNumber > 0) {
        LogInfo("To keep the troops' levels of level {}, give `content level-from-grid` the option --level {}",
                editedNumber, editedNumber);
    }
}

}  // namespace muster
