#pragma once

#include <map>

#include "engine/core/handle.h"
#include "engine/input/pointer_event.h"

namespace muster {

class Widget;

/// The foremost widget that stops a press at a screen point, or null.
Widget* HitTest(Vec2 point);
/// The control that a press at a screen point would reach, or null.
Widget* PressTargetAt(Vec2 point);
/// Turns the wheel over a screen point; returns false when that is for a pointer area, as a pinch.
bool RouteWheel(Vec2 point, float notches);

/// Follows each pointer from its press to its release and tells the widgets concerned.
class PointerRouter {
public:
    void Route(const PointerEvent& event);

private:
    struct Gesture {
        Vec2 start;
        Handle<Widget> hit;
        Handle<Widget> pressed;
        Handle<Widget> dragged;
        bool leftThreshold = false;
    };

    void Press(const PointerEvent& event);
    void Move(Gesture& gesture, const PointerEvent& event);
    void BeginDrag(Gesture& gesture, const PointerEvent& event);
    void Release(const Gesture& gesture, const PointerEvent& event);

    std::map<int, Gesture> gestures;
};

}  // namespace muster
