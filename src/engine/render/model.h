#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/facade.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace muster {

class ModelParts;

/// A pivot that carries rigid parts. At rest its axes are the model's.
struct Joint {
    std::string name;
    int parent = -1;  ///< Always an earlier joint; -1 for joint 0, "root".
    Vec3 pivot{0};    ///< In model space.
    float reach = 1;  ///< The scale at which it was built, which multiplies a pose's offset.
};

/// How far one joint is from rest: scaled, turned about its pivot, then moved, all within its parent.
struct JointPose {
    Vec3 offset{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

/// Flat-shaded parts on a joint tree, at two levels of detail. docs/models.md gives the file format.
struct Model {
    std::vector<Joint> joints;
    Mesh mesh;
    Mesh lowDetailMesh;
    Vec3 min{0};  ///< The corners of the box around the rest pose.
    Vec3 max{0};

    std::optional<int> FindJoint(std::string_view name) const;
    /// Sets `min` and `max` from the full mesh.
    void FitBounds();
    Vec3 Center() const { return (min + max) / 2.0f; }
    float Radius() const { return glm::distance(min, max) / 2; }

    /// Fills `matrices` with what takes each joint's parts from rest to `pose`, placed in the world by `placement`.
    void PoseMatrices(const Mat4& placement, std::span<const JointPose> pose, std::span<Mat4> matrices) const;
};

/// Loads each model once, when it is first asked for.
class ModelLibrary : public Facade<ModelLibrary> {
public:
    /// The model of data/models/<name>.json. Throws DataError when the file is missing or wrong.
    static const std::shared_ptr<const Model>& Get(std::string_view name);
    static bool Exists(std::string_view name);
    /// Fails as Get would, but builds no mesh for a model that is not built yet.
    static void Check(std::string_view name);
    /// Makes `name` stand for a model that is built in code.
    static void Define(std::string name, std::function<Model()> build);
    /// The palette and the shared parts, as every model built so far has read them.
    static ModelParts& Parts();

    ModelLibrary();
    ~ModelLibrary();

private:
    std::unique_ptr<ModelParts> parts;
    std::map<std::string, std::shared_ptr<const Model>, std::less<>> models;
    std::map<std::string, std::function<Model()>, std::less<>> builders;
};

}  // namespace muster
