#pragma once

#include <set>

#include "army/pan_zoom_camera.h"

namespace muster {

class PointerArea;

/// Pans and zooms the view of another player's grid.
class CameraManager_EnemyGrid : public PanZoomCamera {
public:
    CameraManager_EnemyGrid(CameraRig& camerasTrans, const CameraSettings& settings)
        : PanZoomCamera(camerasTrans, settings), startPos(camerasTrans.Position()) {}

    void OnBeginDrag(const PointerEvent& eventData) { Press(eventData.pointerId, eventData.position); }
    void OnEndDrag(const PointerEvent& eventData) { Release(eventData, false); }
    void ResetEverything() { Reset(startPos); }

private:
    void Pinch(float size, float delta) override;

    Vec3 startPos;
};

/// Hands the drags on the spectating screen's surface to the enemy-grid camera. A finger counts from its first drag.
class InputHandler_CameraEnemyGrid : public Component {
public:
    InputHandler_CameraEnemyGrid(PointerArea& surface, CameraManager_EnemyGrid& camera);

private:
    std::set<int> dragging;
};

}  // namespace muster
