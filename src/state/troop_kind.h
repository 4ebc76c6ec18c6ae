#pragma once

#include <string>
#include <vector>

#include "state/army.h"
#include "state/army_stats.h"
#include "state/troop_effects.h"

namespace muster {

class DataNode;

/// The sort of camp that trains a kind. The member name is the category word in the camp object's name.
BOOST_DEFINE_ENUM_CLASS(CampCategory, Ranged, Melee, Siege, Stables, Giants)

/// Everything that is authored for one troop kind, in data/troops/<Army name>.json.
struct TroopKind {
    Army army = Army::None;
    Rarity rarity = Rarity::None;
    std::string name;  ///< As the player reads it.
    CampCategory camp = CampCategory::Melee;
    CellType cellType = CellType::none;
    TroopTypeDisplay troopType = TroopTypeDisplay::None;
    AbillityDisplay abillityDisplay = AbillityDisplay::None;
    int armyCost = 0;      ///< The power that one placed copy takes.
    bool canRest = false;  ///< Its figures rest on the camp grid.
    std::string troopDescription;
    std::string abillityDescription;
    ArmyStats stats;
    TroopEffects effects;
};

/// The 24 kinds, in the order of `Army`.
struct TroopRoster {
    std::vector<TroopKind> kinds;

    /// Throws `std::out_of_range` for `Army::None`.
    const TroopKind& operator[](Army army) const;
    /// The entry for `count` troops of a kind at one level, with every field filled.
    ArmyValues Values(Army army, int level, int count) const;
};

/// The name of a kind's model, and of its animator controller.
std::string TroopArtName(Army army);

/// Reads and checks one kind's file. Throws `DataError`.
TroopKind LoadTroopKind(Army army, const DataNode& file);

/// Reads and checks all of data/troops. Throws `DataError`.
TroopRoster LoadTroopRoster();

}  // namespace muster
