#pragma once

#include <string>
#include <vector>

#include "synth/recipe.h"

namespace muster::synth {

/// Left and right samples, from -1 to 1.
using Stereo = std::vector<Vec2>;

/// The finished sound of a recipe: mixed, given its room, and brought to its loudness without clipping. A loop's
/// echoes wrap around to its start, so that it joins without a click.
Stereo Mixdown(const DataNode& recipe, const Instruments& instruments);

void WriteWav(const Stereo& sound, const std::string& file);

}  // namespace muster::synth
