#pragma once

// What the player can read or press on the screen, for whatever floats over the panels and must leave it uncovered.

#include <vector>

#include "engine/gui/rect.h"

namespace muster {

class Widget;

/// A label or a control, and the part of the screen that it takes, in pixels from the bottom left.
struct InPlay {
    Widget* widget = nullptr;
    Rect rect;
};

/// The labels and controls in play, from back to front: those that can be seen and stand in front of the foremost
/// picture that covers the whole screen and stops presses, such as a backdrop or a dimmer, since what lies behind one
/// is out of play. A label takes only the rectangle of its text, and surfaces that are dragged rather than pressed
/// (scroll views and pointer areas) take none. Each rectangle is cut to what its clip lets be seen.
std::vector<InPlay> WidgetsInPlay();

}  // namespace muster
