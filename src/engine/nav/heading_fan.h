#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace muster {

/// The headings that a walker may take, fanned out on both sides of the straight way to its goal. Bodies in the way
/// close some of them, and the walker takes the straightest that stays open.
class HeadingFan {
public:
    /// `straight` has length 1.
    explicit HeadingFan(Vec2 straight) : straight(straight) {}

    /// Closes the headings that would pass within `clearance` of a body at `offset` from the walker.
    void Block(Vec2 offset, float distance, float clearance);

    bool IsStraightOpen() const { return !straightClosed; }

    /// The best open heading, or none when the walker should wait. `side` is the way round that it is taking (-1, 1, or
    /// 0 for neither yet). It keeps to that side, so that it follows a wall to its end, and gives it up at a dead end.
    std::optional<Vec2> Choose(int& side) const;

    static constexpr int kTurnsPerSide = 8;

private:
    /// How many steps from straight the first open heading on a side lies; above `kTurnsPerSide` if there is none.
    int FirstOpenTurn(int side) const;

    Vec2 straight;
    bool straightClosed = false;
    std::array<int, 2 * kTurnsPerSide> closed{};  ///< The turns to side 1, then those to side -1.
};

}  // namespace muster
