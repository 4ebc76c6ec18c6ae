#pragma once

#include <vector>

#include "engine/gui/pointer_area.h"

namespace muster {

class CameraBattleManager;

/// The unseen surface behind the battle's panels. It hands each finger that drags on it to the battle camera.
class InputHandler_CameraBattle : public PointerArea {
public:
    explicit InputHandler_CameraBattle(CameraBattleManager& cameraManager_Battle);

private:
    void Drag(const PointerEvent& event);
    void Release(const PointerEvent& event);

    CameraBattleManager& cameraManager_Battle;
    std::vector<int> draggingPointers;
};

}  // namespace muster
