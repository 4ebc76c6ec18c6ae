#pragma once

#include <vector>

#include "progression/level_values.h"
#include "progression/siege_values.h"

// The designers' operations on levels and sieges, which loading and the `content` tool run.

namespace muster {

struct TroopRoster;

/// The army list of troops on a grid: one entry a kind, in the order of first appearance, at the first level.
std::vector<ArmyValues> SetGridArmyGrouped(const std::vector<GridRecord>& troops, const TroopRoster& roster);

/// Fills in each army entry's name, rarity and footprint from its kind.
void SetLevelsArmyValuesAuto(std::vector<LevelValues>& levels, const TroopRoster& roster);

/// The same for sieges; also counts each garrison, and orders it as the panels show it.
void SetSiegesArmyValuesAuto(std::vector<SiegeValues>& sieges, const TroopRoster& roster);

/// Logs the lowest and highest level of each army entry, with an error where they differ. True if none does.
bool CheckSetUpLevels(const std::vector<LevelValues>& levels);
bool CheckSetUpSieges(const std::vector<SiegeValues>& sieges);

/// Works out each level's `displayDifficulty`.
void PrintDifficulty(std::vector<LevelValues>& levels, const TroopRoster& roster);

}  // namespace muster
