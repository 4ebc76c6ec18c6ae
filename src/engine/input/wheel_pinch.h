#pragma once

#include <vector>

#include "engine/input/pointer_event.h"

namespace muster {

/// Plays the mouse wheel as two fingers that land beside the cursor, spread or close, and lift when the wheel rests.
class WheelPinch {
public:
    void Turn(Vec2 position, float notches);
    /// Adds the fingers' events of one frame.
    void Step(std::vector<PointerEvent>& events);
    /// Lifts the fingers at once, if they are down.
    void Lift(std::vector<PointerEvent>& events);

private:
    void Emit(std::vector<PointerEvent>& events, PointerPhase phase, float moved) const;

    Vec2 center;
    /// Each finger's distance from the centre; zero while they are up.
    float reach = 0;
    float notchesLeft = 0;
};

}  // namespace muster
