/*
 * Spreads wheel turns over several frames as two mirrored fingers: `Turn` stores notches, and
 * `Step` lands the fingers, moves them by a share of what is left, and lifts them once little
 * remains.
 */
#include "engine/input/wheel_pinch.h"

#include <cmath>

namespace muster {
namespace {

constexpr int kFirstFinger = 100;
constexpr float kStartReach = 160;
constexpr float kMinReach = 40;
constexpr float kPixelsPerNotch = 22;
constexpr float kSharePerFrame = 0.3f;
constexpr float kRestingNotches = 0.02f;

}  // namespace

void WheelPinch::Turn(Vec2 position, float notches) {
    // The centre stays put while the fingers are down, so the pinch does not jump with the cursor.
    if (reach == 0) center = position;
    notchesLeft += notches;
}

void WheelPinch::Step(std::vector<PointerEvent>& events) {
    if (std::abs(notchesLeft) < kRestingNotches) return Lift(events);
    if (reach == 0) {
        reach = kStartReach;
        return Emit(events, PointerPhase::Down, 0);
    }
    const float notches = notchesLeft * kSharePerFrame;
    // Stops closing at the least reach: from 50, a move of -33 becomes -10.
    const float moved = std::max(notches * kPixelsPerNotch, kMinReach - reach);
    notchesLeft -= notches;
    reach += moved;
    Emit(events, PointerPhase::Move, moved);
}

void WheelPinch::Lift(std::vector<PointerEvent>& events) {
    if (reach == 0) return;
    Emit(events, PointerPhase::Up, 0);
    reach = notchesLeft = 0;
}

void WheelPinch::Emit(std::vector<PointerEvent>& events, PointerPhase phase, float moved) const {
    for (const int finger : {0, 1}) {
        const Vec2 side(finger == 0 ? -1 : 1, 0);
        events.push_back({kFirstFinger + finger, center + side * reach, side * moved, phase, true, center});
    }
}

}  // namespace muster
