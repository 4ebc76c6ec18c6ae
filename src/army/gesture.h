#pragma once

namespace muster {

/// What the fingers on the field are doing.
enum class DragType { NONE, TROOP, MOVE, ZOOM, WAITING_SELECT };

/// A gesture and the two fingers that it may have. An input handler shares it with its camera.
struct Gesture {
    static constexpr int kNoPointer = -2;

    DragType currentDragType = DragType::NONE;
    int pointerID = kNoPointer;
    int secondPointerID = kNoPointer;
};

}  // namespace muster
