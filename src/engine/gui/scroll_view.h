#pragma once

#include "engine/gui/widget.h"

namespace muster {

enum class ScrollAxis { Horizontal, Vertical };

/// A window onto a longer `content`, which is dragged, flung or moved with the wheel, and springs back at its ends.
///
/// Vertical content hangs from the top and is as wide as the view: its pivot is the middle of its top edge, items lie
/// at negative local y, and its own local y runs from 0 to its height less the view's. Horizontal content starts at
/// the left and is as high as the view: its pivot is the middle of its left edge, and its local x runs down from 0.
/// Set its length with `content->SetHeight` or `SetWidth`.
class ScrollView : public Widget {
public:
    explicit ScrollView(ScrollAxis axis) : axis(axis) {}

    Widget* viewport = nullptr;
    Widget* content = nullptr;

    /// How far the content has been scrolled from its start, and the most that it can be.
    float Offset() const;
    float MaxOffset() const;
    /// Jumps there, within the ends, and stops.
    void ScrollTo(float offset);
    /// Jumps so that a widget of the content is as near the middle as it can be.
    void CenterOn(const Widget& item);
    /// Ends a fling, and any tween of the content.
    void StopMovement();
    void Wheel(float notches);

    bool TakesPresses() const override { return true; }
    bool TakesDrag(Vec2 direction) const override;
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag() override { dragging = false; }

private:
    void Build() override;
    void Step(float seconds);
    void SetOffset(float offset);
    /// The part of a movement that advances the offset.
    float Along(Vec2 movement) const { return axis == ScrollAxis::Vertical ? movement.y : -movement.x; }

    ScrollAxis axis;
    float velocity = 0;
    float draggedThisFrame = 0;
    bool dragging = false;
};

}  // namespace muster
