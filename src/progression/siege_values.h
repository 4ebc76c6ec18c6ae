#pragma once

#include <string>
#include <vector>

#include "state/army.h"
#include "state/environment_type.h"
#include "state/rewards.h"
#include "state/waves.h"

namespace muster {

/// One siege: a castle whose garrison comes out in waves and stays dead from one attack to the next.
struct SiegeValues {
    std::string nameKey;  ///< The save key of its kills.
    std::string displayName;
    EnvironmentType environmentType = EnvironmentType::None;
    std::string castle;  ///< The model's name.
    std::vector<ArmyValues> ArmyLevels;
    std::vector<WaveValues> WavesValues;  ///< The wave size of each difficulty.
    std::vector<WaveDifficulty> Waves;    ///< The waves of an attack in order; the last one repeats.
    int attackMinutes = 0;                ///< The cool-down that an attack starts.
    std::vector<Reward> Rewards;
    Tier chestsTier = Tier::None;
    int totalTroops = 0;
    int waveIndex = 0;  ///< Where in `Waves` the running attack is.

    WaveDifficulty GetWaveDifficulty() const;

    /// The size of the current wave.
    int GetWaveCount() const;
};

/// What all sieges share.
struct SiegeSettings {
    int skipAdReward = 0;   ///< Minutes that a video takes off the cool-down.
    int maxAds_Sieges = 0;  ///< Such videos a day.
    bool unlimitedSkip = false;
    float spawnWavePosX = 0;  ///< Where the castle's gate stands.
};
BOOST_DESCRIBE_STRUCT(SiegeSettings, (), (skipAdReward, maxAds_Sieges, unlimitedSkip, spawnWavePosX))

/// The sieges as authored in data/sieges.json.
struct SiegeContent {
    SiegeSettings settings;
    std::vector<SiegeValues> sieges;
};

}  // namespace muster
