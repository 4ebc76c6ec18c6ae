#pragma once

#include <vector>

#include "engine/core/random.h"
#include "synth/recipe.h"

namespace muster::synth {

/// One sounding of a tone, with its pitch multiplied by `frequency` and sustained for a note of `noteSeconds`.
std::vector<float> RenderTone(const Tone& tone, float frequency, float noteSeconds, RandomGenerator& noise);

}  // namespace muster::synth
