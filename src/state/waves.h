#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace muster {

enum class WaveDifficulty { None, Difficulty_1, Difficulty_2, Difficulty_3, Difficulty_4, Difficulty_5 };
BOOST_DESCRIBE_ENUM(WaveDifficulty, None, Difficulty_1, Difficulty_2, Difficulty_3, Difficulty_4, Difficulty_5)

/// How many troops a siege sends in a wave of one difficulty.
struct WaveValues {
    WaveDifficulty waveDifficulty = WaveDifficulty::None;
    int waveCount = 0;
};
BOOST_DESCRIBE_STRUCT(WaveValues, (), (waveDifficulty, waveCount))

}  // namespace muster
