/*
 * Works out widget rectangles and positions from a cached copy of the parent's rectangle. Changes
 * run downwards: whatever alters a rectangle calls `ReflowChildren`, and each child updates its
 * copy, keeps its anchored position and passes the change on. Placement on the screen is asked for
 * from below: `Place` climbs to the root, then folds transforms, alpha and switches together on
 * the way back through `PlaceWithin` and `Inherit`.
 */
#include "engine/gui/widget.h"

#include <algorithm>
#include <cmath>

namespace muster {
namespace {

class FrameCall : public Component {
public:
    explicit FrameCall(std::function<void()> call) : call(std::move(call)) {}

    void Update() override { call(); }

private:
    std::function<void()> call;
};

Rect RectOf(const Widget* widget) {
    return widget ? widget->LocalRect() : Rect{};
}

}  // namespace

void Widget::OnCreated() {
    // The rectangle must come first: the anchored position is measured in it, and parts made in
    // `Build` read this widget's own rectangle.
    parentRect = RectOf(ParentWidget());
    SetAnchoredPosition({});
    Build();
}

void Widget::OnParentChanged() {
    parentRect = RectOf(ParentWidget());
    ReflowChildren();
}

void Widget::EveryFrame(std::function<void()> step) {
    Add<FrameCall>(std::move(step));
}

Rect Widget::LocalRect() const {
    // With a parent 200 wide, anchors at 0 and 1 and a `sizeDelta` of -20, the width is 180; a
    // pivot of 0.5 then makes x run from -90 to 90.
    const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size * (1.0f - pivot)};
}

Vec2 Widget::AnchorPoint() const {
    return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
}

void Widget::SetSize(Vec2 size) {
    if (size == Size()) return;
    // Solves the formula of `LocalRect` for `sizeDelta`: a width of 150 on anchors that span 100
    // of the parent leaves 50.
    sizeDelta = size - parentRect.Size() * (anchorMax - anchorMin);
    ReflowChildren();
}

void Widget::SetAnchors(Vec2 min, Vec2 max, Vec2 extraSize) {
    // Read before the anchors change, because only the local position is stored and the anchored
    // one is derived from them.
    const Vec2 position = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    sizeDelta = extraSize;
    SetAnchoredPosition(position);
    ReflowChildren();
}

void Widget::SetPivot(Vec2 fraction) {
    const Vec2 position = AnchoredPosition();
    pivot = fraction;
    SetAnchoredPosition(position);
    // The size is unchanged, but the rectangle has moved about its origin, and the children's
    // anchor points with it.
    ReflowChildren();
}

void Widget::Reflow(const Rect& newParentRect) {
    // An equal rectangle changes nothing further down, so the descent ends here.
    if (newParentRect == parentRect) return;
    const Vec2 position = AnchoredPosition();
    parentRect = newParentRect;
    SetAnchoredPosition(position);
    ReflowChildren();
}

void Widget::ReflowChildren() {
    for (GameObject& child : Children()) {
        if (auto* widget = dynamic_cast<Widget*>(&child)) widget->Reflow(LocalRect());
    }
}

void Widget::Attach(Widget& child) {
    // Taken while the child still measures from its old parent's rectangle, and set again once it
    // measures from this one.
    const Vec2 position = child.AnchoredPosition();
    child.SetParent(this, false);
    child.SetAnchoredPosition(position);
}

Widget* Widget::ParentWidget() const {
    return dynamic_cast<Widget*>(Parent());
}

void Widget::DestroyChildren() {
    for (GameObject& child : Children()) {
        child.SetActive(false);
        child.Destroy();
    }
}

std::optional<Placement> Widget::Place() const {
    const Widget* above = ParentWidget();
    // A root starts from a default placement, which is not on a canvas, so a tree is shown only if
    // an override of `PlaceWithin` puts it on one.
    const std::optional<Placement> outer = above ? above->Place() : Placement{};
    if (!outer) return std::nullopt;
    return PlaceWithin(above ? PlacementForChildren(*above, *outer) : *outer);
}

std::optional<Placement> Widget::PlaceWithin(const Placement& outer) const {
    if (!ActiveInHierarchy() || IsDestroyed() || alpha <= 0 || !outer.onCanvas) return std::nullopt;
    const Affine local{Vec2(localRotation * Vec3(localScale.x, 0, 0)), Vec2(localRotation * Vec3(0, localScale.y, 0)),
                       Vec2(localPosition)};
    // A scale of 0 on either axis leaves no area, so the widget and all below it count as not
    // shown.
    if (local.Determinant() == 0) return std::nullopt;
    return Inherit(outer, local);
}

Placement Widget::Inherit(Placement outer, const Affine& local) const {
    outer.toScreen = outer.toScreen * local;
    // Shrunken widgets multiply: 0.5 within 0.8 gives a growth of 0.4. The origin is read after
    // `toScreen` has taken in `local`, so it is this widget's pivot on the screen.
    if (const float scale = std::min(std::abs(localScale.x), std::abs(localScale.y)); scale < 1) {
        outer.growth *= scale;
        outer.growsAbout = outer.toScreen.origin;
    }
    // An alpha above 1 cannot make up for a fainter parent.
    outer.alpha *= std::min(alpha, 1.0f);
    outer.blocksRaycasts &= blocksRaycasts;
    outer.interactable &= interactable;
    outer.passing |= passing;
    outer.givesWay |= givesWay;
    return outer;
}

Rect Widget::ScreenRect() const {
    const std::optional<Placement> placement = Place();
    return placement ? placement->toScreen.BoundsOf(LocalRect()) : Rect{};
}

Placement PlacementForChildren(const Widget& widget, Placement own) {
    // Applies to the children only, so a widget is not cut by its own rectangle. Nested clips can
    // only narrow.
    if (widget.clipsChildren) own.clip = own.clip.Overlap(own.toScreen.BoundsOf(widget.LocalRect()));
    return own;
}

bool IsWithin(const Widget* widget, const Widget& outer) {
    while (widget && widget != &outer) widget = widget->ParentWidget();
    return widget != nullptr;
}

}  // namespace muster
