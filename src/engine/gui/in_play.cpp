#include "engine/gui/in_play.h"

#include "engine/gui/canvas.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/pointer_area.h"
#include "engine/gui/scroll_view.h"
#include "engine/render/screen.h"

namespace muster {
namespace {

/// The part of a label's box that its text takes, in the label's own space.
Rect TextArea(const Label& label) {
    const Rect box = label.LocalRect();
    const Vec2 extent = label.Layout().extent;
    const Vec2 min = box.min + (box.Size() - extent) * label.alignment;
    return {min, min + extent};
}

bool IsSurface(const Widget& widget) {
    return dynamic_cast<const PointerArea*>(&widget) || dynamic_cast<const ScrollView*>(&widget);
}

}  // namespace

std::vector<InPlay> WidgetsInPlay() {
    const Rect screen{{}, Screen::Size()};
    std::vector<InPlay> found;
    for (Canvas* canvas : Canvas::All()) {
        WalkShown(*canvas, {}, [&](Widget& widget, const Placement& placement) {
            const Rect area = placement.toScreen.BoundsOf(widget.LocalRect());
            const bool isPicture = dynamic_cast<const Image*>(&widget) != nullptr;
            if (isPicture && widget.StopsPresses() && placement.blocksRaycasts && area.Overlap(screen) == screen) {
                found.clear();
            }
            const auto* label = dynamic_cast<const Label*>(&widget);
            if ((!label && !widget.TakesPresses()) || IsSurface(widget)) return;
            const Rect seen = (label ? placement.toScreen.BoundsOf(TextArea(*label)) : area).Overlap(placement.clip);
            if (!seen.IsEmpty()) found.push_back({&widget, seen});
        });
    }
    return found;
}

}  // namespace muster
