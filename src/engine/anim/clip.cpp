/*
 * Works out a pose from a clip's tracks: each joint starts at zero, the rest pose, and every track
 * in turn is given the value that the earlier ones made of its channel. Only then are the values
 * turned into offsets, rotations and scales.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <array>
#include <boost/container/small_vector.hpp>

#include "engine/render/model.h"

namespace muster {
namespace {

constexpr std::size_t kUsualJointCount = 32;

struct JointChannels {
    NameHash id = 0;
    std::array<Vec3, 3> values{};

    Vec3& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
};

}  // namespace

Vec3 Track::Apply(float at, Vec3 beneath) const {
    at = at * repeat + phase;
    // With a repeat of 2 and a phase of 0.25, 0.5 becomes 1.25 and wraps to 0.25. Exactly 1 stays,
    // to meet the last key.
    if (at > 1) at -= std::floor(at);

    // Leaving both end keys out of the search means that the key found has one before it; there
    // must be at least two.
    const auto next = std::find_if(keys.begin() + 1, keys.end() - 1, [at](const ClipKey& key) { return key.at > at; });
    const ClipKey& last = *(next - 1);
    const float t = Evaluate(next->ease, Clamp01((at - last.at) / (next->at - last.at)));
    const auto valueOf = [&](const ClipKey& key) {
        return adds ? beneath + key.value * key.strength : Lerp(beneath, key.value, key.strength);
    };
    return Lerp(valueOf(last), valueOf(*next), t);
}

void Clip::Sample(const Model& model, float at, std::span<JointPose> pose) const {
    boost::container::small_vector<JointChannels, kUsualJointCount> joints;
    for (const Joint& joint : model.joints) joints.push_back({.id = HashName(joint.name)});

    for (const Track& track : tracks) {
        const auto joint = std::ranges::find(joints, track.jointId, &JointChannels::id);
        if (joint != joints.end()) (*joint)[track.channel] = track.Apply(at, (*joint)[track.channel]);
    }
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const Vec3 turn = joints[i][Channel::Turn];
        pose[i] = {.offset = joints[i][Channel::Move],
                   .rotation = turn == Vec3(0) ? kNoRotation : Euler(turn),
                   .scale = joints[i][Channel::Scale] + 1.0f};
    }
}

}  // namespace muster
