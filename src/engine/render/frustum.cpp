/*
 * Takes six planes from a view-projection matrix and tests boxes and spheres against them. A shape
 * is rejected only when it lies wholly outside one plane, so one near a corner may pass without
 * being in view.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace muster {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    // With normals of length 1 the dot product is a distance, which the comparison with a radius
    // needs.
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
}

bool Frustum::Intersects(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        return glm::dot(plane, Vec4(box.Center(), 1)) >= -glm::dot(glm::abs(Vec3(plane)), box.Size() / 2.0f);
    });
}

bool Frustum::Intersects(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

}  // namespace muster
