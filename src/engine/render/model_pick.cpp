/*
 * Finds the model that a ray meets by testing the triangles of its posed mesh. RaycastModels tries
 * the renderers that its mask lets through and keeps the nearest hit; ModelRayDistance first turns
 * away rays that pass a ball around the model, and poses the corners only for the rest. Distances
 * count lengths of the ray's direction throughout, so the limit passed in must use the same
 * measure.
 */
#include "engine/render/model_pick.h"

#include <vector>

#include "engine/render/model_renderer.h"

namespace muster {

namespace {

/// A pose can reach beyond the ball around the rest pose.
constexpr float kPoseSlack = 1.8f;

/// Where `ray` meets the triangle, from either side.
std::optional<float> TriangleDistance(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float kParallel = 1e-9f;
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 p = glm::cross(ray.direction, ac);
    const float determinant = glm::dot(ab, p);
    // Near zero when the ray runs along the triangle's plane or the triangle has no area; dividing
    // by it would give nonsense.
    if (std::abs(determinant) < kParallel) return std::nullopt;
    const Vec3 fromA = ray.origin - a;
    // u and v are the weights of b and c at the meeting point. Dividing by the signed determinant
    // makes them come out alike from either side.
    const float u = glm::dot(fromA, p) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = glm::cross(fromA, ab);
    const float v = glm::dot(ray.direction, q) / determinant;
    // With u = 0.7 and v = 0.5 each is in range, but the sum of 1.2 lies beyond the edge from b to
    // c.
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = glm::dot(ac, q) / determinant;
    if (distance < 0) return std::nullopt;
    return distance;
}

bool MayMeet(const ModelRenderer& renderer, const Ray& ray) {
    const Model& model = renderer.GetModel();
    const Mat4 matrix = renderer.Object().WorldMatrix();
    const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
    const float radius = model.Radius() * scale * kPoseSlack;
    const Vec3 center = matrix * Vec4(model.Center(), 1);
    const Vec3 toCenter = center - ray.origin;
    // The point of the line nearest the centre; dividing by the squared length allows a direction
    // of any length. It may be negative, so models behind the origin can pass here and are refused
    // by TriangleDistance.
    const float along = glm::dot(toCenter, ray.direction) / glm::dot(ray.direction, ray.direction);
    return glm::distance(ray.At(along), center) <= radius;
}

}  // namespace

std::optional<float> ModelRayDistance(const ModelRenderer& renderer, const Ray& ray) {
    if (!MayMeet(renderer, ray)) return std::nullopt;
    const Model& model = renderer.GetModel();
    // Kept between calls to save allocations, one for each thread. It must be resized to this
    // model's joints before JointMatrices fills it.
    static thread_local std::vector<Mat4> matrices;
    matrices.resize(model.joints.size());
    renderer.JointMatrices(matrices);
    // Small figures are drawn in low detail, which leaves out thin parts and may stand in for them.
    const Mesh& mesh = renderer.DrawnMesh();
    const auto corner = [&](std::uint32_t index) {
        const MeshVertex& vertex = mesh.vertices[index];
        // Each vertex follows a single joint, whose index is its first tag.
        return Vec3(matrices[vertex.tags[0]] * Vec4(vertex.position, 1));
    };
    std::optional<float> nearest;
    const std::vector<std::uint32_t>& indices = mesh.indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto distance = TriangleDistance(ray, corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2]));
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    return nearest;
}

std::optional<RaycastHit> RaycastModels(World& world, const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::optional<RaycastHit> nearest;
    for (const ModelRenderer& renderer : world.All<ModelRenderer>()) {
        GameObject& object = renderer.Object();
        // Layer 3 passes a mask whose bit 3 is set, such as 8. The layer must be below 32 for the
        // shift to be valid.
        if (!(layerMask >> object.layer & 1) || object.IsDestroyed()) continue;
        const auto distance = ModelRayDistance(renderer, ray);
        // A hit exactly at the limit counts, and of two equal hits the first one met stays.
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance)) {
            nearest = RaycastHit{&object, ray.At(*distance), *distance};
        }
    }
    return nearest;
}

}  // namespace muster
