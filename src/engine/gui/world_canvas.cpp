/*
 * Maps a canvas standing at a point of the world to the screen, scaled by its depth unless it
 * keeps its screen size.
 */
#include "engine/gui/canvas.h"
#include "engine/render/camera.h"

namespace muster {

std::optional<Affine> WorldCanvas::ToScreen() const {
    const Camera* eye = camera ? camera.Get() : Camera::Foremost(GetWorld());
    if (!eye || !eye->IsLive()) return std::nullopt;
    const Vec3 position = Position();
    const Vec3 onScreen = eye->WorldToScreenPoint(position);
    if (onScreen.z < eye->nearClipPlane) return std::nullopt;
    // Projects a second point one unit up the camera's own axis: heights of 340 and 300 give 40
    // pixels per unit.
    const float pixelsPerWorldUnit = eye->WorldToScreenPoint(position + eye->Object().Rotation() * kUp).y - onScreen.y;
    const Vec2 scale = Vec2(WorldScale()) * (keepsScreenSize ? ScreenScale() : unitLength * pixelsPerWorldUnit);
    return Affine{{scale.x, 0}, {0, scale.y}, Vec2(onScreen)};
}

}  // namespace muster
