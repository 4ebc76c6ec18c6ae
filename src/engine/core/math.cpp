/*
 * Implements the rotation, matrix and ray helpers on top of glm. The rotation code relies on one
 * convention: the columns of a rotation matrix are the turned right, up and forward axes.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <limits>

namespace muster {

Quat AngleAxis(float degrees, Vec3 unitAxis) {
    return glm::angleAxis(Radians(degrees), unitAxis);
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first. EulerAngles undoes exactly this order, so the two must
    // change together.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the value just past 1, for which asin would give NaN.
    const float pitch = Degrees(std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f)));
    const bool looksStraightUpOrDown = std::abs(axes[2].y) > 0.99999f;
    // Near a pitch of 90 degrees either way, yaw and roll turn about the same line, so the whole
    // turn is given to yaw.
    if (looksStraightUpOrDown) return {pitch, Degrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, Degrees(std::atan2(axes[2].x, axes[2].z)), Degrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 direction) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0)) return kNoRotation;
    Vec3 right = Normalized(glm::cross(kUp, forward));
    // A vertical direction has no cross product with up, so x serves as right; facing straight up
    // then points the top to -z.
    if (right == Vec3(0)) right = kRight;
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

std::optional<float> Bounds::Intersect(const Ray& ray) const {
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces hits only if it starts between them; dividing by zero
        // could give NaN.
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float toMax = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        // Narrows the stretch of the ray that is inside on all axes so far. For x from 2 to 4,
        // origin 0 and direction 2, it is 1 to 2. As enter starts at 0, a ray from inside the box
        // gives 0 and a box behind is missed.
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    if (enter > leave) return std::nullopt;
    return enter;
}

}  // namespace muster
