/*
 * Gathers events in `fed` until `BeginFrame` hands them over as the frame's. `held` remembers each
 * pointer that is down, which gives moves their delta and drops events of unknown pointers.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace muster {

void Input::PointerDown(int id, Vec2 position) {
    pinch.Lift(fed.pointers);
    // An id that is still down is cancelled first, so `held` has one entry per id.
    Continue(id, position, PointerPhase::Cancel);
    held.push_back({.pointerId = id, .position = position});
    fed.pointers.push_back(held.back());
}

void Input::PointerMove(int id, Vec2 position) {
    Continue(id, position, PointerPhase::Move);
}

void Input::PointerUp(int id, Vec2 position) {
    Continue(id, position, PointerPhase::Up);
}

void Input::CancelPointers() {
    while (!held.empty()) Continue(held.back().pointerId, held.back().position, PointerPhase::Cancel);
}

void Input::Continue(int id, Vec2 position, PointerPhase phase) {
    const auto last = std::ranges::find(held, id, &PointerEvent::pointerId);
    if (last == held.end()) return;
    *last = {id, position, position - last->position, phase};
    // Copied out before the erase below ends the life of `last`.
    fed.pointers.push_back(*last);
    if (phase != PointerPhase::Move) held.erase(last);
}

void Input::Wheel(Vec2 position, float notches) {
    if (!held.empty() || (takeWheel && takeWheel(position, notches))) return;
    pinch.Turn(position, notches);
}

void Input::BeginFrame() {
    // Runs before the exchange, so the wheel's fingers appear in this very frame.
    if (held.empty()) pinch.Step(fed.pointers);
    frame = std::exchange(fed, {});
}

bool Input::GetKeyDown(Key key) {
    return std::ranges::count(KeysDown(), key) > 0;
}

}  // namespace muster
