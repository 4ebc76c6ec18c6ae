#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/frustum.h"
#include "engine/scene/component.h"

namespace muster {

/// Looks along its object's +z. Screen points are pixels and viewport points run from 0 to 1, both from the bottom
/// left; their third coordinate is the distance in front of the camera.
class Camera : public Listed<Camera> {
public:
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of an orthographic view, in world units.
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// One bit for each layer that it draws. With 0 it draws nothing and only maps points.
    std::uint32_t cullingMask = ~0u;
    /// Of several enabled cameras that draw, the one with the greatest depth is shown.
    int depth = 0;

    /// The camera that is shown, or null when none draws.
    static Camera* Foremost(World& world);

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    /// World to clip space, for the screen's shape.
    Mat4 ViewProjection() const;
    Frustum FrustumPlanes() const;

    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;

    /// The rays start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

private:
    /// Half the view's width and height at a distance in front of the camera.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace muster
