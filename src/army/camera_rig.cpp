/*
 * Sets up two orthographic cameras on one rig and keeps them at the same size. The main one looks
 * down at a slant and shows the scene; the other looks straight down, draws nothing, and serves
 * only to turn screen points into ground points.
 */
#include "army/camera_rig.h"

#include "engine/render/camera.h"

namespace muster {

namespace {

/// Far enough back that the ground at the bottom of the widest view still lies in front of the camera.
constexpr float kCameraDistance = 50;
constexpr float kViewDepth = 120;

Camera& AddCamera(GameObject& rig, std::string name, float pitch, float distance) {
    GameObject& object = rig.CreateChild(std::move(name));
    object.localRotation = Euler({pitch, 0, 0});
    // Backs the camera off along its own line of sight, so the rig's position stays in the middle
    // of the view.
    object.localPosition = object.localRotation * kForward * -distance;
    Camera& camera = object.Add<Camera>();
    camera.orthographic = true;
    camera.farClipPlane = kViewDepth;
    return camera;
}

}  // namespace

void CameraRig::OnCreated() {
    // 1 / 1.4902263 is about 0.671, whose arcsine is a pitch of about 42.1 degrees.
    mainCamera = &AddCamera(*this, "Main camera", Degrees(std::asin(1 / sin_40)), kCameraDistance);
    touchCamera = &AddCamera(*this, "Touch camera", 90, 0);
    touchCamera->cullingMask = 0;
}

float CameraRig::Size() const {
    return mainCamera->orthographicSize;
}

void CameraRig::SetSize(float size) {
    mainCamera->orthographicSize = touchCamera->orthographicSize = size;
}

Vec3 CameraRig::TouchPoint(Vec2 screenPoint) const {
    const Vec3 point = touchCamera->ScreenToWorldPoint(Vec3(screenPoint, 0));
    return {point.x, Position().y, point.z};
}

std::array<Vec3, 4> CameraRig::GetViewportBounds() const {
    const auto ground = [this](Vec2 corner) {
        const Ray ray = mainCamera->ViewportPointToRay(corner);
        // Solves for the distance at which the ray's height is 0. The camera is pitched downwards,
        // so direction.y is not zero.
        return ray.At(-ray.origin.y / ray.direction.y);
    };
    return {ground({0, 0}), ground({0, 1}), ground({1, 1}), ground({1, 0})};
}

}  // namespace muster
