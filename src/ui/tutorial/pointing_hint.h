#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gui/builder.h"

namespace muster {

/// Something to point at, and what to say about it.
struct HintTarget {
    Widget* widget = nullptr;
    std::string text;
};

/// A speech bubble with an arrow. In each frame it stands beside the first of its targets that can be pressed, on the
/// side that has room, so it follows the player from screen to screen and never covers what it points at. With no such
/// target it is not seen.
class PointingHint : public Widget {
public:
    using Targets = std::function<std::vector<HintTarget>()>;

    explicit PointingHint(Targets targets) : targets(std::move(targets)) {}

    /// What it points at; null while it is not seen.
    Widget* Target() const { return IsShown() ? target.Get() : nullptr; }
    const std::string& Text() const { return label->text; }
    /// The bubble and the arrow.
    std::vector<const Widget*> Parts() const { return {bubble, pointer}; }

private:
    void Build() override;
    void Follow();
    void StandBeside(const Rect& area);

    Targets targets;
    Handle<Widget> target;
    Widget* pointer = nullptr;
    Widget* bubble = nullptr;
    Label* label = nullptr;
};

}  // namespace muster
