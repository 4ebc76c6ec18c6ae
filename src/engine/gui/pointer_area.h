#pragma once

#include "engine/core/signal.h"
#include "engine/gui/widget.h"

namespace muster {

/// An unseen surface that reports every pointer pressed on it, for dragging things in the world and moving cameras.
/// Each press is followed by one release, even when the surface is hidden meanwhile. Drags begin once the pointer has
/// left the threshold. The two fingers of the mouse wheel land on these surfaces only.
class PointerArea : public Widget {
public:
    PointerArea() { raycastTarget = true; }

    Signal<const PointerEvent&> onDown;
    Signal<const PointerEvent&> onDrag;
    Signal<const PointerEvent&> onUp;

    bool TakesPresses() const override { return true; }
    bool TakesDrag(Vec2) const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
};

}  // namespace muster
