#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <optional>

#include "engine/core/color.h"

// Space is left-handed: x right, y up, z forward, so a turn of 90 degrees about y faces +x.
namespace muster {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// The value a fraction `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The nearest integer; an exact half goes to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

template <class Vector>
float SqrMagnitude(const Vector& vector) {
    return glm::dot(vector, vector);
}

/// The unit vector along `vector`, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// The rotation by `degrees.z` about z, then `degrees.x` about x, then `degrees.y` about y.
Quat Euler(Vec3 degrees);

/// The angles, in degrees, from which Euler makes `rotation`.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 unitAxis);

/// The upright rotation that faces `direction`; no rotation for a zero direction.
Quat LookRotation(Vec3 direction);

/// The rotation a fraction `t` (held to 0..1) along the shorter arc from `from` to `to`.
Quat Slerp(Quat from, Quat to, float t);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    /// How many lengths of its direction `ray` travels before it enters the box, if it does.
    std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace muster
