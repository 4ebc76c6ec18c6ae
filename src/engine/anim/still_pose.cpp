/*
 * Samples a clip at one fixed moment and turns the result into joint matrices and positions.
 */
#include "engine/anim/still_pose.h"

namespace muster {

void StillPose::WritePose(const Model& model, std::span<JointPose> pose) const {
    clip.Sample(model, at, pose);
    // The rig reads the sampled joints, so it must come after the clip.
    rig.Apply(model, pose);
}

std::vector<Mat4> StillPose::JointMatrices(const Model& model) const {
    std::vector<JointPose> pose(model.joints.size());
    std::vector<Mat4> matrices(pose.size());
    WritePose(model, pose);
    model.PoseMatrices(Mat4(1), pose, matrices);
    return matrices;
}

Vec3 StillPose::JointPosition(const Model& model, int joint) const {
    // Poses the whole model on each call; for several joints, call JointMatrices once.
    return JointMatrices(model)[joint] * Vec4(model.joints[joint].pivot, 1);
}

}  // namespace muster
