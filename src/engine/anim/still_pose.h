#pragma once

#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/render/model_renderer.h"

namespace muster {

/// One moment of one of a controller's clips, for pictures and measurements.
class StillPose final : public PoseSource {
public:
    /// `at` runs from 0 to 1.
    StillPose(const AnimatorController& controller, const Clip& clip, float at)
        : rig(controller.rig), clip(clip), at(at) {}

    void WritePose(const Model& model, std::span<JointPose> pose) const override;

    /// For each of the model's joints, what takes its parts from rest to this pose.
    std::vector<Mat4> JointMatrices(const Model& model) const;

    /// Where the pivot of `joint` is in this pose.
    Vec3 JointPosition(const Model& model, int joint) const;

private:
    const Rig& rig;
    const Clip& clip;
    float at;
};

}  // namespace muster
