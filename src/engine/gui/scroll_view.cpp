/*
 * Scrolls by moving the content inside a clipping viewport; the content's anchored position is the
 * one store of the offset. A drag moves it at once and adds up the movement, from which Step
 * derives a velocity each frame. After the drag, Step lets that velocity run down and pulls the
 * content back within its ends.
 */
#include "engine/gui/scroll_view.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace muster {
namespace {

/// Rates of decay, per second.
constexpr float kFriction = 3;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpring = 12;
constexpr float kFlingSmoothing = 20;

constexpr float kRestingSpeed = 8;
constexpr float kDragSharePastEnd = 0.35f;
constexpr float kUnitsPerNotch = 140;

}  // namespace

void ScrollView::Build() {
    raycastTarget = true;
    const bool vertical = axis == ScrollAxis::Vertical;
    viewport = &CreateChild<Widget>("Viewport");
    viewport->clipsChildren = true;
    viewport->SetPivot(vertical ? kTop : kMidLeft);
    content = &viewport->CreateChild<Widget>("Content");
    content->SetPivot(viewport->Pivot());
    content->SetAnchors(vertical ? kTopLeft : kBottomLeft, vertical ? kTopRight : kTopLeft, {});
    EveryFrame([this] { Step(Time::Delta()); });
}

float ScrollView::Offset() const {
    return Along(content->AnchoredPosition());
}

float ScrollView::MaxOffset() const {
    // Content shorter than the view gives 0, which also makes TakesDrag refuse.
    const Vec2 spare = content->Size() - Size();
    return std::max(0.0f, axis == ScrollAxis::Vertical ? spare.y : spare.x);
}

void ScrollView::SetOffset(float offset) {
    content->SetAnchoredPosition(axis == ScrollAxis::Vertical ? Vec2(0, offset) : Vec2(-offset, 0));
}

void ScrollView::ScrollTo(float offset) {
    StopMovement();
    SetOffset(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::CenterOn(const Widget& item) {
    const Vec3 center = viewport->InverseTransformPoint(item.TransformPoint(Vec3(item.LocalRect().Center(), 0)));
    // With vertical content at offset 100, a view centre at y -300 and an item at -500, the target
    // is 100 + 200 = 300.
    ScrollTo(Offset() + Along(viewport->LocalRect().Center() - Vec2(center)));
}

void ScrollView::StopMovement() {
    velocity = 0;
    Tween::Kill(*content);
}

void ScrollView::Wheel(float notches) {
    ScrollTo(Offset() - notches * kUnitsPerNotch);
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    // Takes drags within about 72 degrees of the axis; others are left to the widgets above.
    return !dragging && MaxOffset() > 0 && std::abs(Along(direction)) >= 0.3f * glm::length(direction);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Placement> placement = Place();
    if (!placement) return;
    const bool pastEnd = Offset() < 0 || Offset() > MaxOffset();
    // At a scale of 2, a move of 100 pixels is 50 units, or 17.5 past an end.
    const float moved = Along(event.delta) / placement->toScreen.Scale() * (pastEnd ? kDragSharePastEnd : 1);
    if (!std::exchange(dragging, true)) StopMovement();
    draggedThisFrame += moved;
    SetOffset(Offset() + moved);
}

void ScrollView::Step(float seconds) {
    const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (dragging) {
        // Decay makes the smoothing independent of the frame rate: at 60 frames a second about
        // 0.72 of the old velocity stays. A frame of no length would divide by zero.
        if (seconds > 0) velocity = Lerp(dragged / seconds, velocity, decay(kFlingSmoothing));
        return;
    }
    const float beyond = Offset() - std::clamp(Offset(), 0.0f, MaxOffset());
    if (velocity == 0 && beyond == 0) return;
    velocity *= decay(beyond == 0 ? kFriction : kFrictionPastEnd);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    // The pull only ever covers a share of the way, so the last half unit is taken in one step to
    // let the view come to rest.
    const float pulledBack = std::abs(beyond) < 0.5f ? beyond : beyond * (1 - decay(kSpring));
    SetOffset(Offset() + velocity * seconds - pulledBack);
}

}  // namespace muster
