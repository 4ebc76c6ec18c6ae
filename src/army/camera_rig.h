#pragma once

#include <array>

#include "engine/scene/game_object.h"

namespace muster {

class Camera;

/// The menu's view of the ground: an orthographic camera that looks down at the point where the rig stands.
class CameraRig : public GameObject {
public:
    /// How much longer a stretch of ground along z is than it looks: one over the sine of the camera's pitch.
    static constexpr float sin_40 = 1.4902263f;

    Camera* mainCamera = nullptr;

    float Size() const;
    void SetSize(float size);

    /// Where a screen point would lie on the ground if the rig looked straight down.
    Vec3 TouchPoint(Vec2 screenPoint) const;
    /// The ground at the view's corners, clockwise from the bottom left.
    std::array<Vec3, 4> GetViewportBounds() const;

private:
    void OnCreated() override;

    Camera* touchCamera = nullptr;
};

}  // namespace muster
