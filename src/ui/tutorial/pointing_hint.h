#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gui/builder.h"
#include "engine/gui/in_play.h"

namespace muster {

/// Something to point at, and what to say about it.
struct HintTarget {
    Widget* widget = nullptr;
    std::string text;
};

/// A speech bubble with an arrow. In each frame it stands beside the first of its targets that can be pressed, so it
/// follows the player from screen to screen; with no such target it is not seen. It takes the first place around the
/// target where neither the bubble nor the arrow covers another label or control in play, nor anything shown within
/// the target: above or below it, on the side of the middle of the screen, then to the sides and the far edge, sliding
/// the bubble and then the arrow along the target's edge; then with the text broken in two; then with a longer arrow.
/// It stays where it is for as long as that place is clear.
class PointingHint : public Widget {
public:
    using Targets = std::function<std::vector<HintTarget>()>;

    explicit PointingHint(Targets targets) : targets(std::move(targets)) {}

    /// What it points at; null while it is not seen.
    Widget* Target() const { return IsShown() ? target.Get() : nullptr; }
    const std::string& Text() const { return label->text; }
    /// The bubble and the arrow.
    std::vector<const Widget*> Parts() const { return {bubble, pointer}; }
    /// The labels and controls in play that it must leave uncovered: all but its own, the target's, those that hold the
    /// target, and those of what gives way to it, such as the notice of unsaved progress.
    std::vector<InPlay> Others() const;

private:
    struct Shape;
    struct Stand;

    void Build() override;
    void Follow();
    void StandBeside(Widget& aim);
    std::vector<Shape> Shapes() const;
    std::vector<Stand> StandsBeside(const Rect& area, const Rect& footprint) const;
    /// The places along one edge of the target for one shape and length of arrow, that lie on the screen.
    static void AddStands(Stand place, const Rect& area, const Rect& footprint, std::vector<Stand>& stands);
    bool IsClear(const Stand& stand, const Rect& footprint, const std::vector<InPlay>& others) const;
    void Take(const Stand& stand);

    Targets targets;
    Handle<Widget> target;
    /// The place taken, among those that `StandsBeside` offers.
    std::size_t stand = 0;
    Widget* pointer = nullptr;
    Widget* shaft = nullptr;
    Widget* bubble = nullptr;
    Label* label = nullptr;
};

}  // namespace muster
