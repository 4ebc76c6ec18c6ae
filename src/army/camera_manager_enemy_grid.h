#pragma once

#include "army/pan_zoom_camera.h"

namespace muster {

/// Pans and zooms the view of another player's grid. The spectating screen sends it the drag events of its surface.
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

}  // namespace muster
