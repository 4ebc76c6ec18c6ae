/*
 * Turns the raw pointer events of its area into begin, move and end calls on the battle camera,
 * tracking fingers by pointer id.
 */
#include "battle/input_handler_camera_battle.h"

#include <algorithm>

#include "battle/camera_battle_manager.h"

namespace muster {

InputHandler_CameraBattle::InputHandler_CameraBattle(CameraBattleManager& cameraManager_Battle)
    : cameraManager_Battle(cameraManager_Battle) {
    onDrag.Add([this](const PointerEvent& event) { Drag(event); });
    onUp.Add([this](const PointerEvent& event) { Release(event); });
}

void InputHandler_CameraBattle::Drag(const PointerEvent& event) {
    // The first move of a finger counts as its beginning, and is then also passed on as a drag.
    if (std::ranges::count(draggingPointers, event.pointerId) == 0) {
        draggingPointers.push_back(event.pointerId);
        cameraManager_Battle.OnBeginDrag(event);
    }
    cameraManager_Battle.OnDrag(event);
}

void InputHandler_CameraBattle::Release(const PointerEvent& event) {
    // A finger that was lifted without dragging is not in the list, so the camera gets no end
    // without a beginning.
    if (std::erase(draggingPointers, event.pointerId) > 0) cameraManager_Battle.OnEndDrag(event);
}

}  // namespace muster
