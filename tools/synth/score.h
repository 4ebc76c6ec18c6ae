#pragma once

#include <vector>

#include "synth/recipe.h"

namespace muster::synth {

struct Note {
    float beat;
    float beats;
    float frequency;
};

/// The notes of a track, over the chords of its recipe. Throws std::invalid_argument for what it cannot read.
std::vector<Note> ReadNotes(const Track& track, std::string_view chords);

}  // namespace muster::synth
