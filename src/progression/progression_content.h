#pragma once

#include <vector>

#include "progression/arena_manager.h"
#include "progression/chest_manager.h"
#include "progression/level_values.h"
#include "progression/rewards_troops_manager.h"
#include "progression/siege_values.h"

// Reads the campaign, the sieges and every reward from data/ (docs/campaign.md). Each function checks what it reads and
// throws `DataError`, naming the file and the field.

namespace muster {

class DataNode;
struct TroopRoster;

struct ProgressionContent {
    LevelContent levels;
    SiegeContent sieges;
    ChestContent chests;
    ArenaContent arena;
    TroopUnlocks unlocks;
};

ProgressionContent LoadProgressionContent(const TroopRoster& roster);

/// Reads a reward such as "Gold x250", refusing any that cannot be handed out.
Reward LoadReward(const DataNode& text);

/// Reads the levels of one land.
std::vector<LevelValues> LoadLand(const DataNode& file, const FormationLegend& legend, const TroopRoster& roster);

SiegeContent LoadSieges(const DataNode& file, const TroopRoster& roster);
ChestContent LoadChests(const DataNode& file);
ArenaContent LoadArenaRewards(const DataNode& file);
TroopUnlocks LoadTroopUnlocks(const DataNode& file, int levelCount, int siegeCount);

}  // namespace muster
