/*
 * Bends an already sampled pose so that follower joints keep up with their targets, comparing
 * pivots in the frame of the follower's parent and writing the result into the pose it reads.
 */
#include "engine/anim/rig.h"

#include "engine/render/model.h"

namespace muster {
namespace {

/// Where the pivot of `joint` lies in the pose, as seen from inside `ancestor`.
Vec3 PivotWithin(const Model& model, std::span<const JointPose> pose, int joint, int ancestor) {
    Vec3 point = model.joints[joint].pivot;
    // The ancestor's own pose is left out, so the point ends in the frame in which its children's
    // offsets apply.
    for (; joint > 0 && joint != ancestor; joint = model.joints[joint].parent) {
        const Joint& rest = model.joints[joint];
        const JointPose& now = pose[joint];
        point = rest.pivot + now.offset * rest.reach + now.rotation * (now.scale * (point - rest.pivot));
    }
    return point;
}

void Hold(const Model& model, std::span<JointPose> pose, int follower, int target) {
    const Joint& joint = model.joints[follower];
    // This inverts the sum in PivotWithin: on one axis, pivot 2, reach 4 and target 10 give offset
    // 2, and 2 + 2 * 4 is 10 again.
    pose[follower].offset = (PivotWithin(model, pose, target, joint.parent) - joint.pivot) / joint.reach;
}

void Reach(const Model& model, std::span<JointPose> pose, int follower, int target) {
    const Joint& joint = model.joints[follower];
    const Vec3 rest = model.joints[target].pivot - joint.pivot;
    const Vec3 wanted =
        PivotWithin(model, pose, target, joint.parent) - PivotWithin(model, pose, follower, joint.parent);
    const Vec3 along = Normalized(rest);
    // Without a direction there is nothing to turn from or towards, so the follower keeps its
    // pose.
    if (along == Vec3(0) || Normalized(wanted) == Vec3(0)) return;

    // With a rest of (0, 2, 0) and a wanted length of 3, the scale below is multiplied by (1, 1.5,
    // 1).
    pose[follower].rotation = Quat(along, Normalized(wanted));
    // Scales act along the model's axes, so the stretch is exact for a limb that rests along one of them.
    pose[follower].scale *= 1.0f + along * along * (glm::length(wanted) / glm::length(rest) - 1);
}

void ApplyAll(const std::map<std::string, std::string>& entries, const Model& model, std::span<JointPose> pose,
              void (*follow)(const Model&, std::span<JointPose>, int, int)) {
    for (const auto& [followerName, targetName] : entries) {
        const auto follower = model.FindJoint(followerName);
        const auto target = follower ? model.FindJoint(targetName) : std::nullopt;
        if (target) follow(model, pose, *follower, *target);
    }
}

}  // namespace

void Rig::Apply(const Model& model, std::span<JointPose> pose) const {
    // Holds go first because Reach measures from the follower's posed pivot, which a hold may have
    // moved.
    ApplyAll(holds, model, pose, Hold);
    ApplyAll(reaches, model, pose, Reach);
}

}  // namespace muster
