/*
 * Finds the widget under a screen point and carries each pointer's gesture from press to release.
 * A hit test walks the shown widgets of the canvases; the widgets that take the press, the drag or
 * the wheel are then sought from the hit upward through its parents. A press stores a gesture
 * under the pointer's id, and later events without one are dropped. Once the threshold is left,
 * the gesture may pass from the pressed widget to a dragged one.
 */
#include "engine/gui/pointer_router.h"

#include "engine/gui/canvas.h"
#include "engine/gui/pointer_area.h"
#include "engine/gui/scroll_view.h"

namespace muster {
namespace {

/// How far a pointer moves before it drags, in layout units.
constexpr float kDragThreshold = 14;

template <class Test>
Widget* NearestAbove(Widget* widget, const Test& test) {
    while (widget && !test(*widget)) widget = widget->ParentWidget();
    return widget;
}

/// The widget, if it answers input.
Widget* IfInteractable(Widget* widget) {
    const std::optional<Placement> placement = widget ? widget->Place() : std::nullopt;
    return placement && placement->interactable ? widget : nullptr;
}

Widget* PressTargetOf(Widget* hit) {
    return IfInteractable(NearestAbove(hit, [](const Widget& widget) { return widget.TakesPresses(); }));
}

}  // namespace

Widget* HitTest(Vec2 point) {
    Widget* foremost = nullptr;
    for (Canvas* canvas : Canvas::All()) {
        WalkShown(*canvas, {}, [&](Widget& widget, const Placement& placement) {
            if (widget.StopsPresses() && placement.blocksRaycasts && placement.clip.Contains(point) &&
                widget.LocalRect().Contains(placement.toScreen.Unmap(point))) {
                // Later matches replace earlier ones, so the last in the walk wins.
                foremost = &widget;
            }
        });
    }
    return foremost;
}

Widget* PressTargetAt(Vec2 point) {
    return PressTargetOf(HitTest(point));
}

bool RouteWheel(Vec2 point, float notches) {
    Widget* hit = HitTest(point);
    Widget* view = IfInteractable(NearestAbove(hit, [](Widget& widget) { return dynamic_cast<ScrollView*>(&widget); }));
    if (view) static_cast<ScrollView*>(view)->Wheel(notches);
    // Also true when nothing was hit or no view was found; a pointer area counts only if it is the
    // hit itself.
    return !dynamic_cast<PointerArea*>(hit);
}

void PointerRouter::Route(const PointerEvent& event) {
    if (event.phase == PointerPhase::Down) return Press(event);
    const auto gesture = gestures.find(event.pointerId);
    if (gesture == gestures.end()) return;
    if (event.phase == PointerPhase::Move) return Move(gesture->second, event);
    // The gesture leaves the map before the widgets hear of the release, so a handler finds it
    // already ended.
    Release(gestures.extract(gesture).mapped(), event);
}

void PointerRouter::Press(const PointerEvent& event) {
    // Both fingers of the wheel belong to the surface under the cursor, wherever they land.
    Widget* hit = HitTest(event.fromWheel ? event.pinchCenter : event.position);
    Widget* pressed = PressTargetOf(hit);
    if (event.fromWheel && !dynamic_cast<PointerArea*>(pressed)) return;
    gestures[event.pointerId] = {event.position, hit, pressed};
    if (pressed) pressed->OnPointerDown(event);
}

void PointerRouter::Move(Gesture& gesture, const PointerEvent& event) {
    const bool moved = glm::distance(event.position, gesture.start) > kDragThreshold * Canvas::ScreenScale();
    // The wheel's fingers drag at their first move. BeginDrag runs once for each gesture, even if
    // no widget takes the drag then.
    if (!gesture.leftThreshold && (moved || event.fromWheel)) BeginDrag(gesture, event);
    if (gesture.dragged) gesture.dragged->OnDrag(event);
}

void PointerRouter::BeginDrag(Gesture& gesture, const PointerEvent& event) {
    const auto takesIt = [&](const Widget& widget) { return widget.TakesDrag(event.position - gesture.start); };
    gesture.leftThreshold = true;
    gesture.dragged = IfInteractable(NearestAbove(gesture.hit.Get(), takesIt));
    if (gesture.dragged && gesture.pressed && gesture.pressed != gesture.dragged) {
        // The pressed widget gets its release now. Clearing it first keeps Release from sending a
        // second one or a click.
        std::exchange(gesture.pressed, nullptr)->OnPointerUp(event);
    }
}

void PointerRouter::Release(const Gesture& gesture, const PointerEvent& event) {
    // Looked up before OnPointerUp, whose handler may hide or move widgets. Two nulls also compare
    // equal, hence the test of `pressed` below.
    const bool clicked = event.phase == PointerPhase::Up && gesture.pressed == PressTargetAt(event.position);
    if (gesture.pressed) gesture.pressed->OnPointerUp(event);
    if (gesture.pressed && clicked) gesture.pressed->OnClick();
    if (gesture.dragged) gesture.dragged->OnEndDrag();
}

}  // namespace muster
