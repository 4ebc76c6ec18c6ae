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
    /// The same at the full size of what it lies in, where that springs up or is drawn smaller.
    Rect atFullSize;
};

/// The labels and controls in play, from back to front: those that can be seen and stand in front of the foremost
/// picture that covers the whole screen and stops presses, such as a backdrop or a dimmer, since what lies behind one
/// is out of play. A label takes only the rectangle of its text, and surfaces that are dragged rather than pressed
/// (scroll views and pointer areas) take none. Each rectangle is cut to what its clip lets be seen.
std::vector<InPlay> WidgetsInPlay();

/// The small pictures in play, as `WidgetsInPlay` finds them: those drawn and pressed by nobody, no wider and no taller
/// than `atMost` pixels, such as icons, badges and bars, but for passing effects such as sparkles. Larger ones are the
/// panels and backdrops that hold the rest.
std::vector<InPlay> PicturesInPlay(Vec2 atMost);

/// What something that floats over the screen must see of it, found in one walk: the labels and controls in play, the
/// small pictures no larger than `atMost` pixels, what the screen is about (`keptClear`) and what points the way
/// (`pointsTheWay`), all as `WidgetsInPlay` finds them, and none of what gives way to the rest.
struct ScreenInPlay {
    std::vector<InPlay> widgets;
    std::vector<InPlay> pictures;
    std::vector<InPlay> keptClear;
    std::vector<InPlay> pointing;
    /// The foremost picture that covers the whole screen and stops presses, as a popup's dimmer, if any.
    const Widget* backdrop = nullptr;
};
ScreenInPlay InPlayAround(Vec2 atMost);

/// Whether the widget, or one that holds it, floats over the screen and gives way to the rest.
bool GivesWay(const Widget& widget);

/// Whether a control lies out of sight under something in front of it that is not its own, such as a header over a
/// list: what stops presses at its middle neither belongs to it nor holds it. A control that is locked, and so takes
/// no presses, is still seen.
bool LiesUnderAnother(const InPlay& control);

/// A label of a world canvas, and what is drawn in front of it: of the screen, where that lets it be seen through; or
/// of another world canvas, where that hides it.
struct ShownThrough {
    Widget* label = nullptr;
    Widget* cover = nullptr;
    /// The cover belongs to another world canvas, such as a marker over the field, and so hides part of the label.
    bool inTheWorld = false;
};

/// The labels of world canvases that are in play and that a screen canvas in front lets show through: a picture that
/// is partly see-through where it lies on their text, or the text of a label, whose letters leave gaps. A picture
/// hides what lies beneath it where it is opaque. Where it is less than three quarters opaque, as shadows and glows
/// are, it may fall on a label, and so may the rim of a shape, which fades within a pixel or two of the picture's own.
/// Also the labels that another world canvas drawn after theirs hides in part, with a picture that is more than such a
/// shadow where it lies on their text, or with a text: things of the world must leave each other's labels readable.
std::vector<ShownThrough> WorldLabelsShownThrough();

}  // namespace muster
