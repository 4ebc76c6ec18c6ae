/*
 * Looks up the current wave's difficulty and, through it, the wave's size; a waveIndex outside
 * Waves throws, and a difficulty without a row gives 0.
 */
#include "progression/siege_values.h"

#include <algorithm>

namespace muster {

WaveDifficulty SiegeValues::GetWaveDifficulty() const {
    return Waves.at(waveIndex);
}

int SiegeValues::GetWaveCount() const {
    const auto row = std::ranges::find(WavesValues, GetWaveDifficulty(), &WaveValues::waveDifficulty);
    return row == WavesValues.end() ? 0 : row->waveCount;
}

}  // namespace muster
