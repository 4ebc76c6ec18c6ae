/*
 * Turns the drags on a surface into one begin, a run of moves and one end per finger for the
 * enemy-grid camera. A finger lifted without having dragged is not in the set, so it ends nothing.
 */
#include "army/camera_manager_enemy_grid.h"

#include "engine/gui/pointer_area.h"

namespace muster {

void CameraManager_EnemyGrid::Pinch(float size, float delta) {
    FollowFingers(delta, camerasTrans.Size());
    SetSize(size);
}

InputHandler_CameraEnemyGrid::InputHandler_CameraEnemyGrid(PointerArea& surface, CameraManager_EnemyGrid& camera) {
    surface.onDrag.Add(*this, [this, &camera](const PointerEvent& event) {
        if (dragging.insert(event.pointerId).second) camera.OnBeginDrag(event);
        camera.OnDrag(event);
    });
    surface.onUp.Add(*this, [this, &camera](const PointerEvent& event) {
        if (dragging.erase(event.pointerId) > 0) camera.OnEndDrag(event);
    });
}

}  // namespace muster
