#pragma once

#include <span>
#include <string_view>

#include "state/troop_kind.h"

namespace muster {

/// Hands out each kind's battle numbers and says what an upgrade takes and gives.
class ArmyStats_Manager {
public:
    /// The roster must outlive the manager.
    explicit ArmyStats_Manager(const TroopRoster& roster) : roster(roster) {}

    const TroopRoster& Roster() const { return roster; }
    const ArmyStats& GetArmyStats(Army army) const { return roster[army].stats; }
    /// Null when the text is not exactly the name of a kind.
    const ArmyStats* GetArmyStats(std::string_view nameID) const;

    /// The cards that raising a kind from `level` (1 to 12) to the next takes; 0 for the rarity `None`.
    static int GetCardsNeeded(Rarity rarity, int level);
    /// The gold that the same step takes.
    static int GetGoldNeeded(Rarity rarity, int level);
    /// The experience for raising a kind to `level` (2 to 13).
    static int GetExpPerLevel(int level);

    /// Fills every later level from the first: amounts grow by `growth` a level, shares and speeds stay,
    /// and the copy limits are left alone.
    static void SetServerLevelsStats(std::span<ServerLevelStats> levels, float growth = 1.3f);

private:
    const TroopRoster& roster;
};

}  // namespace muster
