#pragma once

#include <array>

#include "engine/core/math.h"

namespace muster {

/// The six planes around what a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// True when the box lies inside or crosses a side.
    bool Intersects(const Bounds& box) const;
    bool Intersects(Vec3 center, float radius) const;

private:
    std::array<Vec4, 6> planes;  // Unit normals point inward.
};

}  // namespace muster
