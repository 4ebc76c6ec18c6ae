#pragma once

#include <cmath>

#include "engine/scene/world.h"

namespace muster {

/// Lets `seconds` of game time pass at 60 frames a second.
inline void RunFor(World& world, float seconds) {
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) world.Frame(1.0f / 60);
}

}  // namespace muster
