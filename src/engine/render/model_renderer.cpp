/*
 * Resolves a model name to shared mesh data on first use and answers questions about how it looks
 * now. SharedModel fills the cached pointer, and DrawnMesh, JointMatrices and JointPosition reach
 * the model through it. A pose is built afresh for each request: rest, then the pose source, then
 * hidden joints, so hiding wins over animation.
 */
#include "engine/render/model_renderer.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace muster {

void ModelRenderer::SetModel(std::string name) {
    modelName = std::move(name);
    model.reset();
}

const std::shared_ptr<const Model>& ModelRenderer::SharedModel() const {
    if (!model) model = ModelLibrary::Get(modelName);
    return model;
}

const Mesh& ModelRenderer::DrawnMesh() const {
    const Model& shown = GetModel();
    return drawnInLowDetail ? shown.lowDetailMesh : shown.mesh;
}

void ModelRenderer::SetJointVisible(std::string_view joint, bool visible) {
    // Erasing first keeps a name in the list at most once, so a joint hidden twice is visible
    // again after one call with true.
    std::erase(hiddenJoints, joint);
    if (!visible) hiddenJoints.emplace_back(joint);
}

bool ModelRenderer::IsJointVisible(std::string_view joint) const {
    return std::ranges::find(hiddenJoints, joint) == hiddenJoints.end();
}

void ModelRenderer::Flash(Color color, float seconds) {
    flashColor = color;
    flashStart = Time::Now();
    flashSeconds = seconds;
}

Color ModelRenderer::CurrentFlash() const {
    const float age = Time::Now() - flashStart;
    // The default flash of alpha 0.7 over 0.15 seconds is down to 0.35 after 0.075.
    return flashColor.WithAlpha(age < flashSeconds ? flashColor.a * (1 - age / flashSeconds) : 0);
}

void ModelRenderer::JointMatrices(std::span<Mat4> matrices) const {
    static thread_local std::vector<JointPose> pose;
    const Model& shown = GetModel();
    pose.assign(shown.joints.size(), {});
    if (poseSource) poseSource->WritePose(shown, pose);
    for (const std::string& name : hiddenJoints) {
        // Zero scale collapses the joint's parts to a point.
        if (const auto joint = shown.FindJoint(name)) pose[*joint].scale = Vec3(0);
    }
    shown.PoseMatrices(Object().WorldMatrix(), pose, matrices);
}

Vec3 ModelRenderer::JointPosition(std::string_view joint) const {
    const Model& shown = GetModel();
    const auto index = shown.FindJoint(joint);
    if (!index) return Object().Position();
    std::vector<Mat4> matrices(shown.joints.size());
    JointMatrices(matrices);
    return matrices[*index] * Vec4(shown.joints[*index].pivot, 1);
}

}  // namespace muster
