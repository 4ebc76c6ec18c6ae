#pragma once

#include <optional>

#include "army/camera_rig.h"
#include "army/camp_content.h"
#include "army/gesture.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace muster {

/// What the camp camera and the enemy-grid camera share: one finger pans the rig and two zoom it, the view stays inside
/// the bounds, a released pan glides on, and a pinch that went too close springs back.
class PanZoomCamera : public Component {
public:
    PanZoomCamera(CameraRig& camerasTrans, const CameraSettings& settings)
        : camerasTrans(camerasTrans), settings(settings) {}

    CameraRig& camerasTrans;
    const CameraSettings& settings;
    Gesture gesture;

    /// The size that a reset restores.
    void SetStartSize(float size) { startSize = size; }
    void OnDrag(const PointerEvent& eventData);
    /// Moves the rig back so that the view's corners lie within the bounds.
    void FixCameraPos();

protected:
    /// A finger joins: the first starts a pan, the second makes it a pinch.
    void Press(int pointerID, Vec2 position);
    /// A finger leaves. The last one's way since its last move, with `stepAtRelease`, is the pan's final step.
    void Release(const PointerEvent& eventData, bool stepAtRelease);
    void StopGlide() { glide.Stop(); }
    /// Shows the start size at `position`, and ends whatever would move the view from there.
    void Reset(Vec3 position);
    void StopSpring() { spring.Stop(); }
    virtual void SetSize(float size) { camerasTrans.SetSize(size); }

    /// One step of a pinch, which asks for the size `size`, `delta` more than before.
    virtual void Pinch(float size, float delta) = 0;
    /// Moves the rig toward the fingers, or away from them, as a change of size by `delta` from `sizeBefore` asks.
    void FollowFingers(float delta, float sizeBefore);

private:
    /// The last position of the finger, or null when it is not one of the gesture's.
    Vec2* LastPosOf(int pointerID);
    void FreeSlot(int pointerID);
    void Pan(Vec2& lastPos, Vec2 position);
    void Zoom();
    void EndPan(const PointerEvent& eventData, bool stepAtRelease);
    bool IsJustAfterPinch() const;
    Routine SmoothOutMovement();
    Routine SmoothOutZoom();

    float startSize = 0;
    std::optional<float> currentCamSize;  ///< What the last pinch or spring step set.
    float lastZoomDist = 0;
    float zoomEndedTime = -1000;
    float lastPanTime = -1000;
    Vec2 pointerLastPos{0};
    Vec2 secondPointerLastPos{0};
    Vec3 currentDisplacement{0};  ///< The last pan step, which the glide repeats.
    RoutineHandle glide;
    RoutineHandle spring;
};

}  // namespace muster
