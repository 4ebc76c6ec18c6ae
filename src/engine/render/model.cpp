/*
 * Finds or builds models by name and turns joint poses into matrices. The library's static calls
 * work on the current ModelLibrary. Get tries the finished models, then the builders defined in
 * code, then the file, and keeps the result. Files are read against one shared ModelParts, which
 * can also supply a model's file if it already holds it.
 */
#include "engine/render/model.h"

#include <algorithm>
#include <filesystem>

#include "engine/render/model_file.h"

namespace muster {
namespace {

/// The product of two matrices that both only turn, scale and move.
Mat4 AffineProduct(const Mat4& outer, const glm::mat3& linear, Vec3 move) {
    // Directions have no fourth component, so only `move` picks up the outer translation. This
    // holds only while both bottom rows are 0, 0, 0, 1.
    const auto column = [&](Vec3 v) { return outer[0] * v.x + outer[1] * v.y + outer[2] * v.z; };
    return {column(linear[0]), column(linear[1]), column(linear[2]), column(move) + outer[3]};
}

/// The file of a model, as the shared parts hold it if another model has included it.
DataNode FileOf(std::string_view name, ModelParts& parts) {
    return parts.Has(name) ? parts.Get(name) : DataNode::Load(ModelPath(name));
}

}  // namespace

std::optional<int> Model::FindJoint(std::string_view name) const {
    const auto found = std::ranges::find(joints, name, &Joint::name);
    if (found == joints.end()) return std::nullopt;
    return static_cast<int>(found - joints.begin());
}

void Model::FitBounds() {
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it. An
    // empty mesh gets a box of no size at the origin.
    min = max = mesh.vertices.empty() ? Vec3(0) : mesh.vertices.front().position;
    for (const MeshVertex& vertex : mesh.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
}

void Model::PoseMatrices(const Mat4& placement, std::span<const JointPose> pose, std::span<Mat4> matrices) const {
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const Joint& joint = joints[i];
        glm::mat3 linear = glm::mat3_cast(pose[i].rotation);
        // Scaling the columns applies the scale along the joint's own axes, before the rotation.
        for (int axis = 0; axis < 3; ++axis) linear[axis] *= pose[i].scale[axis];
        // Subtracting the transformed pivot keeps it in place: with pivot y = 2 and scale 2,
        // `move` is 2 - 4 = -2, and the pivot lands on 4 - 2 = 2 again.
        const Vec3 move = joint.pivot + pose[i].offset * joint.reach - linear * joint.pivot;
        // The parent's matrix is read from the output, so it must already be filled; parents
        // therefore come before their children.
        matrices[i] = AffineProduct(joint.parent < 0 ? placement : matrices[joint.parent], linear, move);
    }
}

ModelLibrary::ModelLibrary() : parts(std::make_unique<ModelParts>()) {}

// Defined here because the header only declares ModelParts, and deleting one needs the full type.
ModelLibrary::~ModelLibrary() = default;

ModelParts& ModelLibrary::Parts() {
    return *Current().parts;
}

const std::shared_ptr<const Model>& ModelLibrary::Get(std::string_view name) {
    ModelLibrary& library = Current();
    if (const auto found = library.models.find(name); found != library.models.end()) return found->second;
    const auto builder = library.builders.find(name);
    // If this throws, nothing is stored, and the next Get tries again.
    Model model =
        builder != library.builders.end() ? builder->second() : ReadModel(FileOf(name, *library.parts), *library.parts);
    return library.models.emplace(name, std::make_shared<const Model>(std::move(model))).first->second;
}

void ModelLibrary::Check(std::string_view name) {
    ModelLibrary& library = Current();
    // A model built in code has no file to check, so it is built for real.
    if (library.models.contains(name) || library.builders.contains(name)) {
        Get(name);
        return;
    }
    CheckModelFile(FileOf(name, *library.parts), *library.parts);
}

bool ModelLibrary::Exists(std::string_view name) {
    return Current().builders.contains(name) || std::filesystem::exists(ModelPath(name));
}

// A builder goes before a file of the same name and replaces an earlier builder, but a model that
// Get has already stored stays as it is.
void ModelLibrary::Define(std::string name, std::function<Model()> build) {
    Current().builders.insert_or_assign(std::move(name), std::move(build));
}

}  // namespace muster
