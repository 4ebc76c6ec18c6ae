#pragma once

#include <span>

#include "battle/battle_content.h"

namespace muster {

/// A troop or a corner of ground that the start view must show, with the room to keep around it.
struct Sight {
    Vec3 position;
    float radius = 0;
};

/// Where the battle camera stands before a fight, and how far ahead of it the ground lies.
struct StartPose {
    Vec3 position{0};
    float groundDistance = 0;
};

/// The nearest place from which a camera turned as `framing` says sees every sight, with the framing's margin, in the
/// part of a screen of this shape that the panels leave free, centred among them and never nearer than `minDistance` to
/// the ground straight ahead. Without sights it looks at `focus` from `minDistance`.
StartPose FrameSights(std::span<const Sight> sights, const CameraFraming& framing, float aspect);

}  // namespace muster
