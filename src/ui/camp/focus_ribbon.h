#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace muster {

class Army_Manager;
class CampObject;
class Widget;

/// Holds the ribbon over the camp in focus where it names that camp beyond doubt: wholly on the screen, on no other
/// camp's tent or figure, nearer its own camp than any other, and clear of every label and control in play but the save
/// notice, which gives way to it as to a hint. Its places
/// lie around the arrow: above it, beside it, lower and further out, above it and to one side, or at last across the
/// roof of its own camp. It takes the first place that names the camp and also leaves the plates of the other signs of
/// the world uncovered, and else the first that names the camp. Where none does, as in a wide view of many small camps,
/// it waits out of sight, and springs up once the view has come near enough. While the view moves, it keeps a place for
/// as long as no better one opens; once the view rests, it takes the first of the best. It springs up and shrinks with
/// the frame of the arrow, about its own middle, and reckons with it at the fullest size of that spring, so that it
/// holds while it springs up.
class FocusRibbon : public Component {
public:
    /// `frame` holds the arrow, and springs up and shrinks away.
    explicit FocusRibbon(const Widget& frame) : frame(frame) {}

    /// Names `named`, one of the camps of `camps`, from now on.
    void Name(const CampObject& named, const Army_Manager& camps);

    void LateUpdate() override;

private:
    /// How well a place suits the ribbon, from worst to best.
    enum class Fit { Unclear, NamesTheCamp, Clear };

    /// What lies around the ribbon this frame.
    struct Surroundings;

    Widget& Ribbon() const;
    Surroundings LookAround() const;
    /// The first place that suits the ribbon best, and how well.
    std::pair<std::size_t, Fit> FirstOfTheBest(const Surroundings& around) const;
    Fit FitAt(std::size_t candidate, const Surroundings& around) const;

    const Widget& frame;
    const CampObject* camp = nullptr;
    const Army_Manager* army = nullptr;
    std::size_t place = 0;
    /// Where the frame stood on the screen at the last frame.
    std::optional<Vec2> lastMiddle;
    /// How long the ribbon has had a place that names the camp, for its own spring.
    float placedFor = 0;
};

}  // namespace muster
