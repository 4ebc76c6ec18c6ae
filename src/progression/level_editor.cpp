#include "progression/level_editor.h"

#include "army/army_manager.h"
#include "army/grid_manager.h"
#include "engine/core/log.h"

namespace muster {

LevelEditor::LevelEditor(Army_Manager& army_Manager) : army_Manager(army_Manager) {
    army_Manager.levelEditing.setLevels = true;
    army_Manager.allAvailable = true;
}

void LevelEditor::LoadEditLevel(const LevelValues& editLevelValue, bool refreshGridSize) {
    LevelEditing& editing = army_Manager.levelEditing;
    editing.editLevel = true;
    editing.refreshGridSize = refreshGridSize;
    editing.grid = editLevelValue.grid;
}

void LevelEditor::OnApplicationQuit() {
    LogInfo("The edited grid: {}", army_Manager.grid_Manager->SetGrid());
}

}  // namespace muster
