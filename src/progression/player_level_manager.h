#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/footprint.h"
#include "state/rewards.h"

namespace muster {

class Army_Manager;
class DataNode;

/// What one player level allows, and what it takes to leave it.
struct PlayerLevelValues {
    std::string playerLevel;
    int expForLevelUp = 0;
    int maxArmy = 0;
    CellID bottomLeftCell;
    CellID topRightCell;
};

/// Reads and checks the rows of data/player_levels.json, the first of which is level 1. Throws DataError.
std::vector<PlayerLevelValues> LoadPlayerLevels();
std::vector<PlayerLevelValues> ReadPlayerLevels(const DataNode& rows);

/// Raises the player level as experience comes in, and gives the army field the level's power cap, grid and camp
/// places. Levels beyond the table share its last row.
class PlayerLevel_Manager : public Component {
public:
    /// The trophies at which each arena and chest tier begins.
    static constexpr float division1 = 0;
    static constexpr float division2 = 1000;
    static constexpr float division3 = 2000;
    static constexpr float division4 = 3000;
    static constexpr float division5 = 4000;

    static Tier TierOfTrophies(int trophies);

    PlayerLevel_Manager(const std::vector<PlayerLevelValues>& rows, Army_Manager& army_Manager)
        : PlayerLevelsValues(rows), army_Manager(army_Manager) {}

    int GetMaxArmyBasedOnPlayerLevel(int playerLevel) const { return Row(playerLevel).maxArmy; }
    int GetExpForLevelUpBasedOnPlayerLevel(int playerLevel) const { return Row(playerLevel).expForLevelUp; }
    CellRect GetCornerCellsBasedOnPlayerLevel(int playerLevel) const;

    /// Raises the level by one if the stored experience pays for it, and says whether it did.
    bool SetExpBasedOnPlayerLevel();
    /// Applies the stored level's row to the army field.
    void SetValuesBasedOnPlayerLevel();

    void Awake() override { SetValuesBasedOnPlayerLevel(); }

private:
    const PlayerLevelValues& Row(int playerLevel) const;
    CellRect CornersToApply(int playerLevel) const;

    const std::vector<PlayerLevelValues>& PlayerLevelsValues;
    Army_Manager& army_Manager;
};

}  // namespace muster
