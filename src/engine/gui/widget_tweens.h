#pragma once

#include "engine/gui/widget.h"
#include "engine/tween/tween.h"

namespace muster {

/// Tweens of what only widgets have. Like the others, they are killed by their target.
Tweener& Fade(Widget& widget, float alpha, float seconds);
Tweener& MoveAnchored(Widget& widget, Vec2 position, float seconds);
Tweener& MoveAnchoredX(Widget& widget, float x, float seconds);
Tweener& MoveAnchoredY(Widget& widget, float y, float seconds);

}  // namespace muster
