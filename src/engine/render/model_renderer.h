#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace muster {

/// Whatever moves a model's joints. It is asked only when the model is drawn, so a headless game computes no poses.
class PoseSource {
public:
    /// `pose` has one entry for each of the model's joints, and arrives at rest.
    virtual void WritePose(const Model& model, std::span<JointPose> pose) const = 0;

protected:
    ~PoseSource() = default;
};

/// Shows a model at its object. The model is not loaded until it is drawn or asked about.
class ModelRenderer : public Listed<ModelRenderer> {
public:
    /// `modelName` is a path below data/models without its ending, such as "troops/Knight".
    explicit ModelRenderer(std::string modelName) : modelName(std::move(modelName)) {}

    Color sideColor{1, 1, 1, 1};  ///< For the parts coloured "side".
    Color tint{1, 1, 1, 1};       ///< Multiplies every colour.
    bool castsShadow = true;
    /// Scenery stays where it is. It has shadows fall on it, and keeps its own while live shadows are switched off.
    bool isScenery = false;
    /// Must live as long as this renderer is enabled; usually a component of the same object or of its parent.
    const PoseSource* poseSource = nullptr;

    void SetModel(std::string name);
    const std::string& ModelName() const { return modelName; }
    const std::shared_ptr<const Model>& SharedModel() const;
    const Model& GetModel() const { return *SharedModel(); }

    /// Hides or shows the parts on a joint and on the joints below it. A name that the model lacks does nothing.
    void SetJointVisible(std::string_view joint, bool visible);
    bool IsJointVisible(std::string_view joint) const;

    /// Lights the model up in `color`, as strongly as its alpha, fading over `seconds`.
    void Flash(Color color = {1, 1, 1, 0.7f}, float seconds = 0.15f);
    /// The flash's colour, with its present strength as alpha.
    Color CurrentFlash() const;

    /// The mesh that the screen last drew it from: the low-detail one while it was small there. Until it is drawn, the
    /// full one.
    const Mesh& DrawnMesh() const;
    /// Told by the renderer as it draws.
    void SetDrawnInLowDetail(bool lowDetail) const { drawnInLowDetail = lowDetail; }

    /// Fills one world matrix for each joint, in the present pose.
    void JointMatrices(std::span<Mat4> matrices) const;
    /// Where a joint's pivot is in the world, in the present pose; the object's position if there is no such joint.
    Vec3 JointPosition(std::string_view joint) const;

private:
    std::string modelName;
    mutable std::shared_ptr<const Model> model;
    mutable bool drawnInLowDetail = false;
    std::vector<std::string> hiddenJoints;
    Color flashColor{1, 1, 1, 0};
    float flashStart = 0;
    float flashSeconds = 1;
};

}  // namespace muster
