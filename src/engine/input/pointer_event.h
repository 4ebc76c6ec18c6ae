#pragma once

#include "engine/core/math.h"

namespace muster {

enum class PointerPhase { Down, Move, Up, Cancel };

/// The id of the mouse; fingers count from 0.
constexpr int kMousePointer = -1;

/// One step of a finger or of the mouse, in screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    /// The way since this pointer's previous event.
    Vec2 delta;
    PointerPhase phase = PointerPhase::Down;
    /// One of the two fingers that the mouse wheel plays. They zoom, and must never pick anything up.
    bool fromWheel = false;
    /// For those: where the cursor is.
    Vec2 pinchCenter;
};

}  // namespace muster
