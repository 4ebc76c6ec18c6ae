#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/anim/animation_listener.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace muster {

struct JointPose;
struct Model;

enum class Channel { Turn, Move, Scale };

/// What a clip does once its last key is passed.
enum class ClipEnd { Return, Hold, Loop };
BOOST_DESCRIBE_ENUM(ClipEnd, Return, Hold, Loop)

struct ClipKey {
    float at = 0;
    Vec3 value{0};                ///< Degrees, an offset, or a scale less 1: zero is always the rest pose.
    float strength = 1;           ///< 0 leaves the joint as the earlier tracks have it.
    Ease ease = Ease::InOutSine;  ///< How the joint comes here from the key before.
};

/// The keys of one channel of one joint. They cover the whole of the clip.
struct Track {
    std::string joint;
    NameHash jointId = 0;
    Channel channel = Channel::Turn;
    bool adds = false;  ///< Adds to the earlier tracks instead of replacing them.
    float repeat = 1;   ///< Rounds of the keys in one round of the clip.
    float phase = 0;    ///< How far into its round the track is when the clip starts.
    std::vector<ClipKey> keys;

    /// The channel's value at `at` (0 to 1) of the clip, given what the earlier tracks made of it.
    Vec3 Apply(float at, Vec3 beneath) const;
};

/// Keyed movements of joints, found by name, with the events that happen on the way. See docs/animation.md.
struct Clip {
    std::string name;
    float length = 1;  ///< In seconds.
    ClipEnd end = ClipEnd::Return;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;  ///< In order of time.

    /// Writes the pose at `at` (0 to 1) for each of the model's joints. Tracks of joints that it lacks are passed over.
    void Sample(const Model& model, float at, std::span<JointPose> pose) const;
};

}  // namespace muster
