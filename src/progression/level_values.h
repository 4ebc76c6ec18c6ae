#pragma once

#include <string>
#include <vector>

#include "progression/formation.h"
#include "state/army.h"
#include "state/environment_type.h"
#include "state/rewards.h"

namespace muster {

/// One level of the campaign: an enemy army on its own grid, and what the first win over it gives.
struct LevelValues {
    std::string name;
    std::string grid;  ///< The enemy army as a grid text.
    EnvironmentType environmentType = EnvironmentType::None;
    std::vector<ArmyValues> ArmyLevels;
    std::vector<Reward> Rewards;
    Tier chestsTier = Tier::None;
    int displayDifficulty = 0;  ///< For designers: the army's power, weighted by its levels.
};

/// How flags, the campaign's play energy, come back and what more of them cost.
struct FlagSettings {
    int flagRewardTime = 1;  ///< Minutes per regained flag.
    int flagBuyReward = 0;   ///< Flags per purchase.
    int flagBuyPrice = 0;    ///< Gems per purchase.
    int flagAdReward = 0;    ///< Flags per video.
    int maxAds_Levels = 0;   ///< Flag videos a day.
};
BOOST_DESCRIBE_STRUCT(FlagSettings, (), (flagRewardTime, flagBuyReward, flagBuyPrice, flagAdReward, maxAds_Levels))

/// The campaign as authored in data/levels.
struct LevelContent {
    FlagSettings flags;
    FormationLegend legend;
    std::vector<LevelValues> levels;
};

}  // namespace muster
