#pragma once

// Declares a tree of widgets in one expression whose indentation shows the screen:
//
//     Picture("panel_wood").At(kTopLeft, 220, -90).Size(400, 140).With({
//         Picture("gold").At(kMidLeft, 60, 0).Size(90),
//         Text("0", 48).Inset(120, 0, 20, 0).Align(kMidLeft).BIND(camp_Gui.gold_Txt),
//     })
//
// A node fills its parent until it is given a size. `At` places its pivot, the centre unless `Pivot` says otherwise.
// Each call acts at once on a real widget, which `->` reaches; `With`, or `In`, gives it its parent.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/gui/animated_widget.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/scroll_view.h"

/// Stores the node's widget in a pointer and gives it the pointer's spelling as its id.
#define BIND(member) Bind(member, #member)
/// The same for a part of a list item or another compound widget: the id continues that of the whole.
#define PART(member) Bind(member, "." #member)
/// `BIND` for a part of the node's widget, as in `.EXPOSE(label, camp_Gui.campExpInfo_Txt)`.
#define EXPOSE(part, member) Expose([](auto& whole) { return whole.part; }, member, #member)

namespace muster {

/// Any node, as a child.
class AnyNode {
public:
    explicit AnyNode(Widget& widget) : widget(&widget) {}

    Widget& Root() const { return *widget; }

protected:
    void SetPlace(Vec2 anchor, Vec2 position) const;
    void SetFixedSize(Vec2 size) const;
    void SetInset(float left, float top, float right, float bottom) const;
    void SetBand(Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 extraSize) const;

    Widget* widget;
};

using Nodes = std::initializer_list<AnyNode>;

/// Makes the nodes the last children of `parent`; of a scroll view, those of its content.
void AddNodes(Widget& parent, Nodes children);

template <class W>
class Node : public AnyNode {
public:
    explicit Node(W& widget) : AnyNode(widget) {}

    W& operator*() const { return static_cast<W&>(*widget); }
    W* operator->() const { return &**this; }

    /// Puts the pivot at an offset from a point of the parent: `kTopLeft`, `kBottom` and so on; else from its centre.
    Node At(Vec2 anchor, float x = 0, float y = 0) const { return SetPlace(anchor, {x, y}), *this; }
    Node At(float x, float y) const { return At(kCenter, x, y); }
    Node Size(float width, float height) const { return SetFixedSize({width, height}), *this; }
    Node Size(float side) const { return Size(side, side); }
    /// Fills the parent but for margins, which may be negative.
    Node Inset(float left, float top, float right, float bottom) const {
        return SetInset(left, top, right, bottom), *this;
    }
    Node Inset(float margin) const { return Inset(margin, margin, margin, margin); }
    /// A band of the parent's width less `margin` at each side, at an offset from `kTop`, `kCenter` or `kBottom`.
    Node Row(Vec2 anchor, float y, float height, float margin = 0) const {
        return SetBand({0, anchor.y}, {1, anchor.y}, {0, y}, {-2 * margin, height}), *this;
    }
    /// A band of the parent's height less `margin` at each end, at an offset from `kMidLeft`, `kCenter` or `kMidRight`.
    Node Column(Vec2 anchor, float x, float width, float margin = 0) const {
        return SetBand({anchor.x, 0}, {anchor.x, 1}, {x, 0}, {width, -2 * margin}), *this;
    }
    Node Pivot(Vec2 pivot) const { return widget->SetPivot(pivot), *this; }
    Node Scale(float scale) const { return widget->SetScale(scale), *this; }
    Node Angle(float degrees) const { return widget->SetAngle(degrees), *this; }

    Node Hidden() const { return widget->SetActive(false), *this; }
    Node Alpha(float alpha) const { return widget->alpha = alpha, *this; }
    /// Stops presses from reaching what lies behind.
    Node Blocking() const { return widget->raycastTarget = true, *this; }
    Node Clipping() const { return widget->clipsChildren = true, *this; }
    /// What the screen is about, which what floats over the screen leaves uncovered.
    Node KeptClear() const { return widget->keptClear = true, *this; }
    /// A hint, which what floats over the screen leaves uncovered as it does a control.
    Node PointsTheWay() const { return widget->pointsTheWay = true, *this; }
    /// A passing effect, which what floats over the screen need not keep clear of.
    Node Passing() const { return widget->passing = true, *this; }

    /// For pictures and labels.
    Node Tint(Color color) const { return (*this)->color = color, *this; }
    /// For pictures.
    Node Fit(ImageFit fit) const { return (*this)->fit = fit, *this; }
    /// For labels.
    Node Align(Vec2 alignment) const { return (*this)->alignment = alignment, *this; }
    Node Wrap() const { return (*this)->wrap = true, *this; }
    Node Verbatim() const { return (*this)->richText = false, *this; }
    /// Plain text of that colour, with no outline.
    Node Ink(Color color) const { return (*this)->outlined = false, Tint(color); }

    Node Id(std::string id) const { return widget->id = std::move(id), *this; }
    /// Stores the widget in a pointer. See also `BIND` and `PART`.
    template <class Base>
    Node Bind(Base*& member) const {
        return member = &**this, *this;
    }
    template <class Base>
    Node Bind(Base*& member, const char* id) const {
        return widget->id = id, Bind(member);
    }
    /// Appends the widget to a list; its id is the list's with its index.
    template <class Base>
    Node Bind(std::vector<Base*>& list, const char* id) const {
        widget->id = std::string(id) + '[' + std::to_string(list.size()) + ']';
        return list.push_back(&**this), *this;
    }

    template <class Pick, class Base>
    Node Expose(Pick pick, Base*& member, const char* id) const {
        return member = pick(**this), member->id = id, *this;
    }

    /// Adds a component.
    template <class C, class... Args>
    Node Having(Args&&... args) const {
        return widget->template Add<C>(std::forward<Args>(args)...), *this;
    }
    Node With(Nodes children) const { return AddNodes(*widget, children), *this; }
    /// Makes it the last child of an existing widget.
    Node In(Widget& parent) const { return AddNodes(parent, {*this}), *this; }
};

/// A node of any kind of widget, made from its constructor's arguments.
template <class W, class... Args>
Node<W> Make(Args&&... args) {
    return Node<W>(World::Current().Root().CreateChild<W>("", std::forward<Args>(args)...));
}

Node<Widget> Group();
Node<Image> Picture(std::string_view sprite = {});
/// A rectangle of one colour.
Node<Image> Solid(Color color);
Node<Label> Text(std::string_view text, float fontSize);
Node<ScrollView> Scroller(ScrollAxis axis);
Node<AnimatedWidget> Animated(const std::string& animationName);

}  // namespace muster
