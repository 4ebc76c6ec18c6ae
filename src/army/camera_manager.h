#pragma once

#include "army/pan_zoom_camera.h"

namespace muster {

class Army_Manager;

/// The camp's camera. It takes no input of its own: `DragTroop_Manager` hands it every gesture that drags no troop.
class CameraManager : public PanZoomCamera {
public:
    CameraManager(CameraRig& camerasTrans, Army_Manager& army_Manager);

    void OnPointerDown(int eventDataPointerID, Vec2 eventDataPosition, bool isTroopDrag);
    void OnPointerUp(const PointerEvent& eventData) { Release(eventData, true); }

    /// Flies to a point and closes in on it, then calls `CampView::OnFocusEnded`.
    void FocusOnTroop(Vec3 target);
    /// Back to the start size, over the middle of the grid.
    void ResetEverything();

private:
    void SetSize(float size) override;
    void Pinch(float size, float delta) override;
    void SetTroopsCanvasScale();

    Army_Manager& army_Manager;
};

}  // namespace muster
