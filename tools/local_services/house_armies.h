#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "state/troop_kind.h"

namespace muster {

class RandomGenerator;

}  // namespace muster

namespace muster::local_services {

/// An army in the two texts in which it travels.
struct ArmyTexts {
    std::string grid;
    std::string summary;
};

/// What a player with so many trophies is expected to field.
struct Rung {
    int trophies = 0;
    int power = 0;
    int troopLevel = 1;
    int playerLevel = 1;
};
BOOST_DESCRIBE_STRUCT(Rung, (), (trophies, power, troopLevel, playerLevel))

/// One way to spend an army's power: each kind's share of it, from the front rank to the back.
struct Doctrine {
    struct Rank {
        Army kind = Army::None;
        float share = 0;
    };

    std::string name;
    int minPower = 0;
    int maxPower = 1000;
    std::vector<Rank> ranks;
};
BOOST_DESCRIBE_STRUCT(Doctrine::Rank, (), (kind, share))
BOOST_DESCRIBE_STRUCT(Doctrine, (), (name, minPower, maxPower, ranks))

/// Raises the armies that the game server fields itself, by the rules that bind a player: power costs and copy limits.
class HouseArmies {
public:
    /// Reads and checks data/local_services/house_armies.json. Throws DataError.
    explicit HouseArmies(const TroopRoster& roster);

    /// The ladder's row for a trophy count, between its rungs too.
    Rung RungAt(int trophies) const;

    /// An army that takes as much of `power` as a doctrine can, all at one level.
    ArmyTexts Raise(int power, int troopLevel, RandomGenerator& random) const;

    /// An army for a player with `trophies` and `army`: as strong as the ladder expects there, but never far from the
    /// player's own strength. So an army that is ahead of its trophies climbs, and one that lags stalls.
    ArmyTexts Match(const std::vector<ArmyValues>& army, int trophies, RandomGenerator& random) const;

    /// The army's power, each troop's weighed by what its level adds.
    float Strength(const std::vector<ArmyValues>& army) const;

private:
    float LevelWeight(int troopLevel) const;
    std::vector<ArmyValues> Recruit(const Doctrine& doctrine, int power, int troopLevel) const;

    const TroopRoster& roster;
    std::vector<Rung> ladder;
    std::vector<Doctrine> doctrines;
    /// The least and the most that an opponent has of the player's strength, and how far luck moves it either way.
    float weakest = 1;
    float strongest = 1;
    float luck = 0;
};

}  // namespace muster::local_services
