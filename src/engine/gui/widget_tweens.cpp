/*
 * Starts tweens on a widget's alpha and anchored position. The anchored position is derived from
 * the local one, so those tweens go through a getter and a setter instead of a plain member.
 */
#include "engine/gui/widget_tweens.h"

namespace muster {
namespace {

Tweener& MoveAlong(Widget& widget, int axis, float to, float seconds) {
    // Reads the position afresh at each step and replaces one axis, so an x tween and a y tween
    // can run together without undoing each other.
    const auto set = [&widget, axis](float value) {
        Vec2 position = widget.AnchoredPosition();
        position[axis] = value;
        widget.SetAnchoredPosition(position);
    };
    return Tween::To(widget, [&widget, axis] { return widget.AnchoredPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tweener& Fade(Widget& widget, float alpha, float seconds) {
    return Tween::To(widget, widget.alpha, alpha, seconds);
}

Tweener& MoveAnchored(Widget& widget, Vec2 position, float seconds) {
    return Tween::To(
        widget, [&widget] { return widget.AnchoredPosition(); },
        [&widget](Vec2 next) { widget.SetAnchoredPosition(next); }, position, seconds);
}

Tweener& MoveAnchoredX(Widget& widget, float x, float seconds) {
    return MoveAlong(widget, 0, x, seconds);
}

Tweener& MoveAnchoredY(Widget& widget, float y, float seconds) {
    return MoveAlong(widget, 1, y, seconds);
}

}  // namespace muster
