#pragma once

#include <array>
#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace muster {

/// The troop kinds. A kind travels as its member name, and the first digit of its value is its rarity.
enum class Army {
    None = 0,
    Archer = 1001,
    Knight,
    Crossbow,
    Musketeer,
    Grenadier,
    Gladiator,
    Spear_Man,
    Shield_Man,
    Horse_Man,
    Bomber_Man = 2001,
    Samurai,
    Catapult,
    Cannon,
    Ballista,
    Giant,
    Warrior,
    Goro,
    Mega_Cannon = 3001,
    Barbarian,
    Claws,
    Axe_Man,
    Hero_Archer,
    Dragon = 4001,
    Cerberus,
};
BOOST_DESCRIBE_ENUM(Army, None, Archer, Knight, Crossbow, Musketeer, Grenadier, Gladiator, Spear_Man, Shield_Man,
                    Horse_Man, Bomber_Man, Samurai, Catapult, Cannon, Ballista, Giant, Warrior, Goro, Mega_Cannon,
                    Barbarian, Claws, Axe_Man, Hero_Archer, Dragon, Cerberus)

BOOST_DEFINE_ENUM_CLASS(Rarity, None, Common, Rare, Epic, Legendary)

/// A troop's footprint on the grid. The value is the number of cells it covers.
enum class CellType { none = 0, _1x1 = 1, _2x2 = 4, _3x3 = 9, _4x4 = 16, _2x1 = 2 };
BOOST_DESCRIBE_ENUM(CellType, none, _1x1, _2x2, _3x3, _4x4, _2x1)

/// The troop class that the cards show.
BOOST_DEFINE_ENUM_CLASS(TroopTypeDisplay, None, Melee, Ranged, Machine, Tank, Beast)

/// The icon of a special ability.
BOOST_DEFINE_ENUM_CLASS(AbillityDisplay, None, BeastSlayer, Bleed, BlockDamage, Charge, DoubleShot, FireBreath,
                        FlameArrow, FlameBomb, Focus, Frenzy, Headshot, HealthBoost, HeavySwing, LifeSteal, Mobility,
                        PowerUp, ReflectDamage, ResistDamage, ViciousArrow)

inline constexpr int kKindCount = 24;
inline constexpr int kMaxTroopLevel = 13;

/// Every kind, without `None`, in the order of the enumeration.
const std::array<Army, kKindCount>& AllKinds();

/// The kind with exactly this member name. "None" names no kind.
std::optional<Army> KindFromName(std::string_view nameID);

constexpr Rarity RarityOf(Army army) {
    return static_cast<Rarity>(static_cast<int>(army) / 1000);
}

/// A cell of a grid, in world units along the ground.
struct CellID {
    int x = 0;
    int z = 0;

    bool operator==(const CellID&) const = default;
};
BOOST_DESCRIBE_STRUCT(CellID, (), (x, z))

/// One entry of an army other than the camp's: of a level, a siege, a wave or an army summary.
struct ArmyValues {
    std::string nameID;
    Army army = Army::None;
    int armyCount = 0;
    std::vector<int> ArmyLevel;
    Rarity rarity = Rarity::None;
    CellType cellType = CellType::none;

    int GetArmyLevel(int levelIndex) const { return ArmyLevel.at(levelIndex); }
    bool operator==(const ArmyValues&) const = default;
};
BOOST_DESCRIBE_STRUCT(ArmyValues, (), (nameID, army, armyCount, ArmyLevel, rarity, cellType))

/// Where the camps stand around a grid of up to `gridSize` cells a side. The two lists run in parallel.
struct CampLocation {
    int gridSize = 6;
    std::vector<Vec3> positions;
    std::vector<std::string> names;
};
BOOST_DESCRIBE_STRUCT(CampLocation, (), (gridSize, positions, names))

}  // namespace muster
