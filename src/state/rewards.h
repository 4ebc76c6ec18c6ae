#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>

namespace muster {

/// Which set of chest definitions a chest opens from.
enum class Tier { None, Tier_1, Tier_2, Tier_3, Tier_4, Tier_5 };
BOOST_DESCRIBE_ENUM(Tier, None, Tier_1, Tier_2, Tier_3, Tier_4, Tier_5)

/// How a troop kind is unlocked.
enum class RewardTroopSystem { None, ArenaSystem, SiegeSystem, LevelSystem, SpinSystem, GemsSystem };
BOOST_DESCRIBE_ENUM(RewardTroopSystem, None, ArenaSystem, SiegeSystem, LevelSystem, SpinSystem, GemsSystem)

/// The reward identifiers other than troop kind names.
struct RewardsID {
    static constexpr char RewardIdGold[] = "Gold";
    static constexpr char RewardIdGems[] = "Gems";
    static constexpr char RewardIdChest_1[] = "Chest_1";
    static constexpr char RewardIdChest_2[] = "Chest_2";
    static constexpr char RewardIdChest_3[] = "Chest_3";
    static constexpr char RewardIdChest_4[] = "Chest_4";
    static constexpr char RewardIdChest_5[] = "Chest_5";
    static constexpr char RewardIdChest_6[] = "Chest_6";
    static constexpr char RewardIdRandom[] = "Random";
    static constexpr char RewardIdChest_Common[] = "Chest_Common";
    static constexpr char RewardIdChest_Rare[] = "Chest_Rare";
    static constexpr char RewardIdChest_Epic[] = "Chest_Epic";
    static constexpr char RewardIdChest_Legendary[] = "Chest_Legendary";
    static constexpr char RewardIdChest_Crown[] = "RewardIdChest_Crown";
};

/// One item that the player is given.
struct Reward {
    /// One of `RewardsID`, or a troop kind's name, which gives cards of that kind and unlocks it.
    std::string rewardID;
    Tier rewardTier = Tier::None;
    int rewardNumber = 0;
    /// The arena's random chest, which becomes the next chest of the stored sequence when it is granted.
    bool isRandom = false;

    bool operator==(const Reward&) const = default;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (rewardID, rewardTier, rewardNumber, isRandom))

class Widget;

/// One segment of a prize wheel.
struct RewardSpin {
    Widget* spinReward_Rect = nullptr;
    Reward spinReward;
    /// The segment's weight in the draw.
    float possibility = 0;
};
BOOST_DESCRIBE_STRUCT(RewardSpin, (), (spinReward, possibility))

/// A reward that unlocks a troop kind.
struct RewardTroop {
    std::string title;
    RewardTroopSystem rewardSystem = RewardTroopSystem::None;
    /// The level, siege or trophy count that unlocks it.
    int targetIndex = 0;
    int gemPrice = 0;
    Reward reward;
};
BOOST_DESCRIBE_STRUCT(RewardTroop, (), (title, rewardSystem, targetIndex, gemPrice, reward))

/// One stop on the arena's trophy road.
struct RewardTrophies {
    /// Its name in the saved state of the road.
    std::string saveID;
    Reward reward;
    /// The trophies it takes.
    int rewardTrophies = 0;
};
BOOST_DESCRIBE_STRUCT(RewardTrophies, (), (saveID, reward, rewardTrophies))

}  // namespace muster
