/*
 * Builds the camera's matrices and maps points and rays between the world, the viewport and the
 * screen. The point mappings use the object's position and rotation with the view's half extent at
 * a depth, not an inverted matrix. Screen variants only rescale by the screen's size and rely on
 * the viewport ones.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

namespace muster {

Camera* Camera::Foremost(World& world) {
    Camera* foremost = nullptr;
    for (Camera& camera : world.All<Camera>()) {
        // With equal depths the later camera in the list wins, because of the >=.
        if (camera.cullingMask != 0 && (!foremost || camera.depth >= foremost->depth)) foremost = &camera;
    }
    return foremost;
}

Mat4 Camera::ViewMatrix() const {
    // glm::translate multiplies on the right, so a point is first moved relative to the camera and
    // then turned.
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (!orthographic) return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
    const float halfWidth = orthographicSize * aspect;
    return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Mat4 Camera::ViewProjection() const {
    return ProjectionMatrix(Screen::Aspect()) * ViewMatrix();
}

Frustum Camera::FrustumPlanes() const {
    return Frustum(ViewProjection());
}

Vec2 Camera::HalfExtent(float distance) const {
    // In perspective the extent grows with distance: at 10 units and 60 degrees the half height is
    // 10 * tan(30°), about 5.77.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * Screen::Aspect(), halfHeight};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
    return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint({Vec2(point) / Screen::Size(), point.z});
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = glm::inverse(Object().Rotation()) * (point - Object().Position());
    const Vec2 extent = HalfExtent(local.z);
    // In perspective the extent is zero at the camera's own depth. The middle of the view is
    // returned there instead of dividing by zero.
    if (extent.y == 0) return {0.5f, 0.5f, local.z};
    return {Vec2(local) / extent * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Orthographic rays all run straight ahead and differ only in origin. Perspective ones lean
    // towards the point's place one unit in front.
    const Vec3 local(orthographic ? Vec2(0) : (point * 2.0f - 1.0f) * HalfExtent(1), 1);
    return {ViewportToWorldPoint({point, nearClipPlane}), Object().Rotation() * glm::normalize(local)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / Screen::Size());
}

}  // namespace muster
