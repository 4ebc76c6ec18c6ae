/*
 * Derives and checks the army lists of levels and sieges. The fill functions overwrite what
 * follows from a troop's kind with the roster's values, the checks only read and log, and
 * `PrintDifficulty` stores a weighted sum in each level.
 */
#include "progression/campaign_tools.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "progression/enemy_army.h"
#include "state/troop_kind.h"

namespace muster {
namespace {

void FillFromKinds(std::vector<ArmyValues>& army, const TroopRoster& roster) {
    for (ArmyValues& entry : army) {
        entry.nameID = EnumName(entry.army);
        entry.rarity = roster[entry.army].rarity;
        entry.cellType = roster[entry.army].cellType;
    }
}

bool CheckLevelRanges(const std::vector<ArmyValues>& army) {
    bool isSound = true;
    for (const ArmyValues& entry : army) {
        const auto [lowest, highest] = std::ranges::minmax(entry.ArmyLevel);
        LogInfo("{}  {} {}", entry.nameID, lowest, highest);
        // An entry passes only if its lowest and highest level are the same: 3 and 3 pass, 3 and 4
        // do not.
        if (highest == lowest) continue;
        LogError("Range is wrong");
        isSound = false;
    }
    return isSound;
}

}  // namespace

std::vector<ArmyValues> SetGridArmyGrouped(const std::vector<GridRecord>& troops, const TroopRoster& roster) {
    std::vector<ArmyValues> army;
    for (const GridRecord& troop : troops) {
        // A linear search keeps the order of first appearance: troops of kinds A, B, A give A with
        // a count of 2, then B with 1.
        const auto entry = std::ranges::find(army, troop.army, &ArmyValues::army);
        if (entry == army.end()) {
            army.push_back(roster.Values(troop.army, 1, 1));
        } else {
            ++entry->armyCount;
        }
    }
    return army;
}

void SetLevelsArmyValuesAuto(std::vector<LevelValues>& levels, const TroopRoster& roster) {
    for (LevelValues& level : levels) FillFromKinds(level.ArmyLevels, roster);
}

void SetSiegesArmyValuesAuto(std::vector<SiegeValues>& sieges, const TroopRoster& roster) {
    for (SiegeValues& siege : sieges) {
        FillFromKinds(siege.ArmyLevels, roster);
        siege.totalTroops = CountTroops(siege.ArmyLevels);
        // Ordering comes last, so it works on entries whose rarity and footprint are already
        // filled in.
        siege.ArmyLevels = InDisplayOrder(siege.ArmyLevels);
    }
}

bool CheckSetUpLevels(const std::vector<LevelValues>& levels) {
    bool isSound = true;
    // The check stands left of `&&` so that it still runs, and logs, after an earlier level has
    // failed.
    for (const LevelValues& level : levels) isSound = CheckLevelRanges(level.ArmyLevels) && isSound;
    return isSound;
}

bool CheckSetUpSieges(const std::vector<SiegeValues>& sieges) {
    bool isSound = true;
    for (const SiegeValues& siege : sieges) {
        LogInfo("{}", siege.nameKey);
        isSound = CheckLevelRanges(siege.ArmyLevels) && isSound;
        LogInfo("-------------------------------------");
    }
    return isSound;
}

void PrintDifficulty(std::vector<LevelValues>& levels, const TroopRoster& roster) {
    for (LevelValues& level : levels) {
        // Starts from zero so that a second run does not add to the first. Three troops at level 2
        // with a cost of 5 contribute 3 * 2 * 5 = 30.
        level.displayDifficulty = 0;
        for (const ArmyValues& entry : level.ArmyLevels) {
            level.displayDifficulty += entry.armyCount * entry.GetArmyLevel(0) * roster[entry.army].armyCost;
        }
    }
}

}  // namespace muster
