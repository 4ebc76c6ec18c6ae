/*
 * Steers the camp's camera through presses, pinches, resets and flights to a troop. Size changes
 * made here pass through SetSize, which also rescales the troops' canvases to match the zoom.
 */
#include "army/camera_manager.h"

#include "army/army_manager.h"
#include "army/camp_view.h"
#include "army/grid_manager.h"
#include "engine/tween/tween.h"

namespace muster {

CameraManager::CameraManager(CameraRig& camerasTrans, Army_Manager& army_Manager)
    : PanZoomCamera(camerasTrans, army_Manager.content.camera), army_Manager(army_Manager) {}

void CameraManager::OnPointerDown(int eventDataPointerID, Vec2 eventDataPosition, bool isTroopDrag) {
    // The ground must hold still under a troop in hand.
    isTroopDrag ? StopGlide() : Press(eventDataPointerID, eventDataPosition);
}

void CameraManager::Pinch(float size, float delta) {
    // Read before SetSize overwrites it, since FollowFingers needs the size from before the step.
    const float sizeBefore = camerasTrans.Size();
    SetSize(size);
    // At or beyond either limit the view no longer follows the fingers. With the default settings,
    // a pinch to 7.8 changes the size but does not shift the ground.
    if (settings.effectCameraSize < size && size < settings.maxCameraSize) FollowFingers(delta, sizeBefore);
}

void CameraManager::SetSize(float size) {
    camerasTrans.SetSize(size);
    SetTroopsCanvasScale();
}

void CameraManager::SetTroopsCanvasScale() {
    // Maps the size to a share of its range: with limits 7.5 and 14, a size of 10.75 gives 0.5.
    // CheckCamera demands a maximum above the minimum, so the divisor is not zero.
    const float zoom =
        (camerasTrans.Size() - settings.minCameraSize) / (settings.maxCameraSize - settings.minCameraSize);
    army_Manager.SetTroopsCanvasScale(Lerp(settings.minCanvasSize, settings.maxCanvasSize, zoom));
}

void CameraManager::ResetEverything() {
    // Cells are centred on whole coordinates, so an odd grid has its middle on a cell and an even
    // one between cells, half a unit along x and z.
    const bool isOdd = army_Manager.grid_Manager->GetGridSizeCamp() % 2 == 1;
    Reset(isOdd ? Vec3(0) : Vec3(0.5f, 0, 0.5f));
}

void CameraManager::FocusOnTroop(Vec3 target) {
    // A glide or spring still running would pull against the two tweens below, which share time,
    // ease and delay so that they end together.
    StopGlide();
    StopSpring();
    const auto size = [this] { return camerasTrans.Size(); };
    const auto setSize = [this](float next) { SetSize(next); };
    Tween::To(*this, size, setSize, settings.focusOnTroopTargetSize, settings.focusOnTroopTime)
        .SetEase(settings.focusOnTroopEase)
        .SetDelay(settings.focusOnTroopDelay);
    Tween::Move(camerasTrans, target, settings.focusOnTroopTime)
        .SetEase(settings.focusOnTroopEase)
        .SetDelay(settings.focusOnTroopDelay)
        .OnComplete([this] {
            if (army_Manager.campView) army_Manager.campView->OnFocusEnded();
        });
}

}  // namespace muster
