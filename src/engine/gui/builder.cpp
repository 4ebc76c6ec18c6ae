/*
 * Holds the parts of the node builder that do not depend on the widget's type. The placing methods
 * turn layout calls into anchors, a position and a size on the widget, and AddNodes moves finished
 * widgets under their parent.
 */
#include "engine/gui/builder.h"

namespace muster {

void AnyNode::SetPlace(Vec2 anchor, Vec2 position) const {
    widget->SetAnchor(anchor);
    widget->SetAnchoredPosition(position);
}

void AnyNode::SetFixedSize(Vec2 size) const {
    // Only a widget that still stretches is moved to the centre, so a point set earlier with At is
    // kept.
    if (widget->Stretches()) SetPlace(kCenter, {});
    widget->SetSize(size);
}

void AnyNode::SetInset(float left, float top, float right, float bottom) const {
    // Inset(120, 0, 20, 0) with a centred pivot gives the position (50, 0) and an extra size of
    // (-140, 0).
    const Vec2 margins(left + right, top + bottom);
    SetBand(kBottomLeft, kTopRight, Vec2(left, bottom) - margins * widget->Pivot(), -margins);
}

void AnyNode::SetBand(Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 extraSize) const {
    widget->SetAnchors(anchorMin, anchorMax, extraSize);
    widget->SetAnchoredPosition(position);
}

void AddNodes(Widget& parent, Nodes children) {
    const auto* scrollView = dynamic_cast<ScrollView*>(&parent);
    for (const AnyNode& child : children) (scrollView ? *scrollView->content : parent).Attach(child.Root());
}

Node<Widget> Group() {
    return Make<Widget>();
}

Node<Image> Picture(std::string_view sprite) {
    return Make<Image>(Sprite(sprite));
}

Node<Image> Solid(Color color) {
    return Picture("white").Fit(ImageFit::Stretch).Tint(color);
}

Node<Label> Text(std::string_view text, float fontSize) {
    return Make<Label>(std::string(text), fontSize);
}

Node<ScrollView> Scroller(ScrollAxis axis) {
    return Make<ScrollView>(axis);
}

Node<AnimatedWidget> Animated(const std::string& animationName) {
    return Make<AnimatedWidget>(animationName);
}

}  // namespace muster
