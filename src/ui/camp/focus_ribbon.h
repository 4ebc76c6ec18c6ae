#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/gui/in_play.h"
#include "engine/scene/component.h"

namespace muster {

class Widget;

/// Keeps the ribbon over the camp in focus clear of every other label and control in play and of the other signs of the
/// world, such as the other camps': above the arrow, beside it, lower and further out, or above it and to one side.
/// Where each of those lies on some sign, it takes the first that lies on no text, and else the first of all. While the
/// view moves, it keeps a place for as long as that stays clear; once the view rests, it takes the first clear place.
/// It reckons with the ribbon at its full size, so that it holds while the frame springs up.
class FocusRibbon : public Component {
public:
    void LateUpdate() override;

private:
    Widget& Ribbon() const;
    std::size_t FirstClear(std::initializer_list<std::vector<InPlay>> choices) const;
    bool IsClear(std::size_t candidate, const std::vector<InPlay>& others) const;

    std::size_t place = 0;
    /// Where the frame stood on the screen at the last frame.
    std::optional<Vec2> lastMiddle;
};

}  // namespace muster
