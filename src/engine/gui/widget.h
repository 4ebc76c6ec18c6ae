#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/gui/rect.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/game_object.h"

namespace muster {

class Painter;

/// Where a widget lies on the screen, and what it inherits from the widgets above it.
struct Placement {
    Affine toScreen;
    Rect clip;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool onCanvas = false;
    /// Within a widget that is `passing`, or that `givesWay`.
    bool passing = false;
    bool givesWay = false;
    /// Within a widget drawn smaller than its size, as one that springs up: how much smaller, and the point of the
    /// screen about which it grows, that of the innermost.
    float growth = 1;
    Vec2 growsAbout{0};
};

/// A rectangle on a canvas, in layout units with y up. Its local position is that of its pivot, measured from its
/// parent's pivot; its anchored position is the same point measured from its anchors, and is kept when the parent
/// changes size. Later children are drawn over earlier ones. Every widget is also a group: its alpha and its two
/// input switches hold for all below it. A new widget fills its parent.
class Widget : public GameObject {
public:
    /// The name by which scripts find it. One that starts with a dot continues the nearest id above it.
    std::string id;
    /// At 0 the widget is neither seen nor hit.
    float alpha = 1;
    /// When off, controls stop presses but do not answer them.
    bool interactable = true;
    /// When off, presses go through to whatever lies behind.
    bool blocksRaycasts = true;
    /// Whether a press stops at this widget's own rectangle. On for controls, off for pictures and labels.
    bool raycastTarget = false;
    bool clipsChildren = false;
    /// What floats over the screen, such as the notice of unsaved progress, leaves it and all below it uncovered: what
    /// the screen is about, such as a chest or a medal.
    bool keptClear = false;
    /// Points the way, as a hint does: what floats over the screen leaves it uncovered as it does a control.
    bool pointsTheWay = false;
    /// A passing effect with all below it, such as sparkles, which what floats over the screen need not keep clear of.
    bool passing = false;
    /// Floats over the screen and moves out of the way of the rest, so that what else floats, such as a hint, may
    /// keep its own place regardless of it.
    bool givesWay = false;

    Vec2 Size() const { return LocalRect().Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These keep the anchors and the pivot.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }
    /// The rectangle in the widget's own space, whose origin is the pivot.
    Rect LocalRect() const;

    Vec2 AnchoredPosition() const { return Vec2(localPosition) - AnchorPoint(); }
    void SetAnchoredPosition(Vec2 position) { PlaceAt(AnchorPoint() + position); }
    /// Sets the local position.
    void PlaceAt(Vec2 position) { localPosition = Vec3(position, 0); }
    void SetScale(float scale) { localScale = Vec3(scale); }
    /// Degrees, anticlockwise.
    void SetAngle(float degrees) { localRotation = AngleAxis(degrees, kForward); }

    /// Ties the corners to fractions of the parent's rectangle; the size is the span between them plus `extraSize`.
    void SetAnchors(Vec2 min, Vec2 max, Vec2 extraSize);
    /// Ties the widget, at its present size, to one point of its parent.
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor, Size()); }
    bool Stretches() const { return anchorMin != anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// Keeps the anchored position, so the rectangle shifts.
    void SetPivot(Vec2 fraction);

    /// Makes `child` the last child, keeping its anchored position and its scale.
    void Attach(Widget& child);
    Widget* ParentWidget() const;
    /// Hides them at once; they are deleted at the end of the frame.
    void DestroyChildren();

    /// Empty while the widget or its canvas is switched off or wholly transparent.
    std::optional<Placement> Place() const;
    /// The same, given the parent's placement.
    virtual std::optional<Placement> PlaceWithin(const Placement& parent) const;
    bool IsShown() const { return Place().has_value(); }
    /// The rectangle on the screen in pixels; empty while the widget is not shown.
    Rect ScreenRect() const;

    virtual void Paint(Painter&) const {}
    virtual bool StopsPresses() const { return raycastTarget; }

    /// A press goes to the nearest widget at or above the one hit that takes it; so does a drag, once the pointer
    /// has left the threshold. A widget that loses its press to another's drag gets `OnPointerUp` and no click.
    virtual bool TakesPresses() const { return false; }
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnClick() {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag() {}

protected:
    /// Where a compound widget makes its parts; it cannot in its constructor.
    virtual void Build() {}
    /// Has `step` called in every frame in which the widget is active.
    void EveryFrame(std::function<void()> step);
    Placement Inherit(Placement outer, const Affine& local) const;

private:
    void OnCreated() final;
    void OnParentChanged() final;
    Vec2 AnchorPoint() const;
    void Reflow(const Rect& newParentRect);
    void ReflowChildren();

    Rect parentRect;
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 sizeDelta;
    Vec2 pivot = kCenter;
};

/// The placement that a widget hands down to its children.
Placement PlacementForChildren(const Widget& widget, Placement own);

/// Whether `widget` is `outer` or lies within it.
bool IsWithin(const Widget* widget, const Widget& outer);

/// Calls `visit(widget, placement)` for `widget` and all below it that are shown, in the order of drawing.
template <class Visit>
void WalkShown(Widget& widget, const Placement& parent, const Visit& visit) {
    const std::optional<Placement> own = widget.PlaceWithin(parent);
    if (!own) return;
    visit(widget, *own);
    const Placement inner = PlacementForChildren(widget, *own);
    for (GameObject& child : widget.Children()) {
        if (auto* next = dynamic_cast<Widget*>(&child)) WalkShown(*next, inner, visit);
    }
}

}  // namespace muster
