/*
 * Loads the table of player levels and applies the current level's row to the camp: army limit,
 * camp locations and grid. A level-up pays its cost in experience, then applies the new row the
 * same way. While levels are being edited, the corners come from the editing settings instead, but
 * the army limit still follows the player's level.
 */
#include "progression/player_level_manager.h"

#include <algorithm>

#include "army/army_manager.h"
#include "army/grid_manager.h"
#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/store/player_prefs.h"
#include "state/army_text.h"
#include "state/player_prefs_saves.h"

namespace muster {

namespace {

CellID ReadCell(const DataNode& node) {
    const auto [x, z] = node.As<std::array<int, 2>>();
    return {x, z};
}

CellRect CornersOf(const PlayerLevelValues& row) {
    return {row.bottomLeftCell, row.topRightCell};
}

}  // namespace

std::vector<PlayerLevelValues> LoadPlayerLevels() {
    return ReadPlayerLevels(DataNode::Load(DataPath("player_levels.json")));
}

std::vector<PlayerLevelValues> ReadPlayerLevels(const DataNode& rows) {
    constexpr CellRect kField{{-kMaxCellCoordinate, -kMaxCellCoordinate}, {kMaxCellCoordinate, kMaxCellCoordinate}};
    std::vector<PlayerLevelValues> levels;
    for (const DataNode& node : rows.Items()) {
        // The first row is compared with a default one, whose corners at (0, 0) are why every grid
        // must hold that cell.
        const PlayerLevelValues before = levels.empty() ? PlayerLevelValues{} : levels.back();
        const PlayerLevelValues row{node["playerLevel"].As<std::string>(), node["expForLevelUp"].As<int>(),
                                    node["maxArmy"].As<int>(), ReadCell(node["bottomLeftCell"]),
                                    ReadCell(node["topRightCell"])};
        node["expForLevelUp"].Require(row.expForLevelUp > 0, "must be above 0");
        node["maxArmy"].Require(row.maxArmy > before.maxArmy, "must rise with each level");
        node.Require(CornersOf(row).Contains(CornersOf(before)), "the grid must hold the cell (0, 0) and never shrink");
        node.Require(kField.Contains(CornersOf(row)), "the grid reaches beyond the field");
        levels.push_back(row);
    }
    rows.Require(!levels.empty(), "needs a level");
    return levels;
}

// Starts at tier 1 and adds one for each threshold reached, where an equal count has reached it.
// Trophies past division2 and division3 but below the other two give tier 3.
Tier PlayerLevel_Manager::TierOfTrophies(int trophies) {
    int tier = 1;
    for (const float division : {division2, division3, division4, division5}) tier += trophies >= division ? 1 : 0;
    return static_cast<Tier>(tier);
}

// Levels count from 1 and are held within the table: of 10 rows, level 0 gets the first and level
// 14 the last. The table must not be empty, which ReadPlayerLevels ensures.
const PlayerLevelValues& PlayerLevel_Manager::Row(int playerLevel) const {
    return PlayerLevelsValues[std::clamp<int>(playerLevel, 1, PlayerLevelsValues.size()) - 1];
}

CellRect PlayerLevel_Manager::GetCornerCellsBasedOnPlayerLevel(int playerLevel) const {
    return CornersOf(Row(playerLevel));
}

// Gains at most one level a call; true means that another may be due. The cost is read before the
// level changes, as it belongs to the old level. Both savers take a change, not a total: level 3
// with 120 experience and a cost of 100 becomes level 4 with 20.
bool PlayerLevel_Manager::SetExpBasedOnPlayerLevel() {
    const int needed = GetExpForLevelUpBasedOnPlayerLevel(PlayerPrefs_Saves::LoadPlayerLevel());
    if (PlayerPrefs_Saves::LoadExp() < needed) return false;
    PlayerPrefs_Saves::SavePlayerLevel(1);
    PlayerPrefs_Saves::SaveExp(-needed);
    PlayerPrefs::Save();
    SetValuesBasedOnPlayerLevel();
    return true;
}

CellRect PlayerLevel_Manager::CornersToApply(int playerLevel) const {
    const LevelEditing& editing = army_Manager.levelEditing;
    if (!editing.setLevels) return GetCornerCellsBasedOnPlayerLevel(playerLevel);
    // A new level, or one whose grid size is to be refreshed, uses the corners from the settings.
    // Otherwise the edited level's own grid text decides them, made square.
    if (!editing.editLevel || editing.refreshGridSize) return editing.corners;
    return army_Manager.grid_Manager->SetGridCorners(editing.grid).Squared();
}

void PlayerLevel_Manager::SetValuesBasedOnPlayerLevel() {
    const int playerLevel = PlayerPrefs_Saves::LoadPlayerLevel();
    // Worked out once, so that the camp's depth, the grid and its transform all rest on the same
    // corners.
    const CellRect corners = CornersToApply(playerLevel);
    Grid_Manager& grid_Manager = *army_Manager.grid_Manager;
    army_Manager.MaxArmyInitialize(GetMaxArmyBasedOnPlayerLevel(playerLevel));
    army_Manager.SetupCampLocations(corners.Depth());
    grid_Manager.GridCornersInitialize(corners);
    grid_Manager.GridInitialize();
    grid_Manager.SetGridTransform(grid_Manager.gridCamp_Parent, corners);
}

}  // namespace muster
