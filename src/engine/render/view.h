#pragma once

#include <cstdint>

#include "engine/render/frustum.h"
#include "engine/render/light.h"
#include "engine/scene/game_object.h"

namespace muster {

/// Everything about one picture that the drawing passes share: the camera, the sun and the air.
struct View {
    Mat4 viewProjection;
    Frustum frustum;
    Vec3 position;
    Quat rotation;
    bool orthographic;
    /// The pixels that one unit covers: everywhere if orthographic, else at a distance of one unit.
    float pixelsPerUnit;
    std::uint32_t cullingMask;

    Climate climate;
    Vec3 sunDirection = Euler({50, 35, 0}) * kForward;  ///< The way that the light travels.
    float sunIntensity = 1;
    LightShadows shadows = LightShadows::None;

    bool Shows(const GameObject& object) const { return (cullingMask >> object.layer & 1) != 0; }
    Vec3 Forward() const { return rotation * kForward; }
    /// The unit vector from `point` to the eye.
    Vec3 ToEye(Vec3 point) const { return orthographic ? -Forward() : Normalized(position - point); }
    /// The pixels that one unit covers at `point`.
    float PixelsAt(Vec3 point) const {
        return orthographic ? pixelsPerUnit : pixelsPerUnit / std::max(0.01f, glm::distance(point, position));
    }
};

}  // namespace muster
