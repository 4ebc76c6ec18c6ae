/*
 * Turns finger events into moves and size changes of the camera rig. Press, OnDrag and Release
 * drive the gesture from NONE to MOVE to ZOOM and back, and each pan or pinch step that moves the
 * rig ends with the bounds check. When the last finger lifts, two routines may take over, one for
 * the glide and one for the spring; a new press stops the glide, and a drag stops the spring.
 */
#include "army/pan_zoom_camera.h"

#include <algorithm>

namespace muster {

namespace {

/// The two fingers of a pinch never lift at once; the one that stays does not pan for this long.
constexpr float kPanPauseAfterPinch = 0.05f;
/// A finger that lifts this soon after its last move was still moving.
constexpr float kFlingWindow = 0.05f;
constexpr float kSpringRate = 10;
/// A spring this near its size has arrived.
constexpr float kSpringRest = 0.002f;

/// How far the span from `low` to `high` must move to lie between `min` and `max`; one that is too wide is centred.
float Correction(float low, float high, float min, float max) {
    // A view from 0 to 10 in bounds from 4 to 8 moves by 1, to lie evenly around their middle, 6.
    if (high - low > max - min) return (min + max - low - high) / 2;
    // A span that fits can cross only one bound, so at least one of the two terms is zero.
    return std::max(min - low, 0.0f) + std::min(max - high, 0.0f);
}

}  // namespace

void PanZoomCamera::FixCameraPos() {
    const std::array<Vec3, 4> corners = camerasTrans.GetViewportBounds();
    const Vec3 low = corners[0];
    const Vec3 high = corners[2];
    camerasTrans.localPosition += Vec3(Correction(low.x, high.x, settings.minBounds.x, settings.maxBounds.x), 0,
                                       Correction(low.z, high.z, settings.minBounds.y, settings.maxBounds.y));
}

void PanZoomCamera::Reset(Vec3 position) {
    glide.Stop();
    spring.Stop();
    SetSize(startSize);
    camerasTrans.SetPosition(position);
}

void PanZoomCamera::Press(int pointerID, Vec2 position) {
    const DragType state = gesture.currentDragType;
    if (state != DragType::NONE && state != DragType::MOVE) return;
    glide.Stop();
    // After a pinch the finger that stays may hold either slot, so a new one takes whichever is
    // free.
    const bool takesFirstSlot = state == DragType::NONE || gesture.pointerID == Gesture::kNoPointer;
    (takesFirstSlot ? gesture.pointerID : gesture.secondPointerID) = pointerID;
    (takesFirstSlot ? pointerLastPos : secondPointerLastPos) = position;
    currentDisplacement = Vec3(0);
    gesture.currentDragType = state == DragType::NONE ? DragType::MOVE : DragType::ZOOM;
    if (state == DragType::NONE) return;
    lastZoomDist = glm::distance(pointerLastPos, secondPointerLastPos);
    currentCamSize = camerasTrans.Size();
}

void PanZoomCamera::OnDrag(const PointerEvent& eventData) {
    Vec2* lastPos = LastPosOf(eventData.pointerId);
    if (!lastPos) return;
    if (gesture.currentDragType == DragType::MOVE) {
        Pan(*lastPos, eventData.position);
    } else if (gesture.currentDragType == DragType::ZOOM) {
        *lastPos = eventData.position;
        Zoom();
    } else {
        return;
    }
    spring.Stop();
}

void PanZoomCamera::Pan(Vec2& lastPos, Vec2 position) {
    currentDisplacement = camerasTrans.TouchPoint(lastPos) - camerasTrans.TouchPoint(position);
    lastPos = position;
    lastPanTime = Time::Now();
    // The finger's position is already stored, so the view does not jump by the skipped distance
    // once panning resumes.
    if (IsJustAfterPinch()) return;
    currentDisplacement.z *= CameraRig::sin_40;
    camerasTrans.localPosition += currentDisplacement;
    FixCameraPos();
}

void PanZoomCamera::Zoom() {
    const float distance = glm::distance(pointerLastPos, secondPointerLastPos);
    // Fingers that move apart give a negative delta, and so a smaller size.
    const float delta = (lastZoomDist - distance) * settings.zoomSpeed;
    currentCamSize = std::clamp(*currentCamSize + delta, settings.minCameraSize, settings.maxCameraSize);
    Pinch(*currentCamSize, delta);
    FixCameraPos();
    lastZoomDist = distance;
}

void PanZoomCamera::FollowFingers(float delta, float sizeBefore) {
    const Vec3 lastZoomPos = camerasTrans.TouchPoint((pointerLastPos + secondPointerLastPos) / 2.0f);
    // A delta of -1 from size 5 takes the rig a fifth of the way to the point between the fingers;
    // a positive delta takes it away from there.
    camerasTrans.localPosition -= (lastZoomPos - camerasTrans.localPosition) * delta / sizeBefore;
}

void PanZoomCamera::Release(const PointerEvent& eventData, bool stepAtRelease) {
    if (gesture.currentDragType == DragType::MOVE) return EndPan(eventData, stepAtRelease);
    if (gesture.currentDragType != DragType::ZOOM) return;
    zoomEndedTime = Time::Now();
    if (!LastPosOf(eventData.pointerId)) return;
    FreeSlot(eventData.pointerId);
    gesture.currentDragType = DragType::MOVE;
}

void PanZoomCamera::EndPan(const PointerEvent& eventData, bool stepAtRelease) {
    Vec2* lastPos = LastPosOf(eventData.pointerId);
    if (!lastPos) return;
    // An unmoved finger must not cause a step: that would set the displacement to zero, and the
    // glide would have nothing to repeat.
    if (stepAtRelease && *lastPos != eventData.position) Pan(*lastPos, eventData.position);
    FreeSlot(eventData.pointerId);
    gesture.currentDragType = DragType::NONE;
    if (!IsJustAfterPinch() && Time::Now() - lastPanTime <= kFlingWindow) Restart(glide, SmoothOutMovement());
    Restart(spring, SmoothOutZoom());
}

Vec2* PanZoomCamera::LastPosOf(int pointerID) {
    if (pointerID == gesture.pointerID) return &pointerLastPos;
    return pointerID == gesture.secondPointerID ? &secondPointerLastPos : nullptr;
}

void PanZoomCamera::FreeSlot(int pointerID) {
    (pointerID == gesture.pointerID ? gesture.pointerID : gesture.secondPointerID) = Gesture::kNoPointer;
}

bool PanZoomCamera::IsJustAfterPinch() const {
    return Time::Now() - zoomEndedTime <= kPanPauseAfterPinch;
}

// Slows by a factor per frame, so smoothOutSpeed must be below 1 for the loop to end: at 0.9 a
// step of 1 becomes 0.9, then 0.81. At the bounds the rig is held while the step still fades.
Routine PanZoomCamera::SmoothOutMovement() {
    while (glm::length(currentDisplacement) > settings.minSmoothOutSpeed) {
        currentDisplacement *= settings.smoothOutSpeed;
        camerasTrans.localPosition += currentDisplacement;
        FixCameraPos();
        co_await NextFrame();
    }
}

Routine PanZoomCamera::SmoothOutZoom() {
    const float restSize = settings.effectCameraSize;
    while (camerasTrans.Size() < restSize) {
        const float size =
            Lerp(currentCamSize.value_or(camerasTrans.Size()), restSize, Clamp01(Time::Delta() * kSpringRate));
        // The steps shrink as the size nears its goal, so the last bit is bridged at once to let
        // the loop end.
        currentCamSize = std::abs(restSize - size) < kSpringRest ? restSize : size;
        SetSize(*currentCamSize);
        FixCameraPos();
        co_await NextFrame();
    }
}

}  // namespace muster
