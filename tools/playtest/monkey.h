#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace muster::playtest {

class PlaySession;

/// A player with no plan: taps, drags, second fingers, the back key, pauses and restarts, at random. It throws when a
/// balance goes below zero, or when no way leads from where it has got to back to the camp.
class Monkey {
public:
    Monkey(PlaySession& session, std::uint64_t seed) : session(session), random(seed) {}

    /// Makes that many inputs, and ends in the camp.
    void Play(int inputs);

    /// How many inputs each menu state got.
    const std::map<std::string, int>& Visits() const { return visits; }

private:
    void Act();
    void TapControl();
    void TapAnywhere();
    void TapTwoControls();
    void Drag();
    void DragTroop();
    void ToggleSecondFinger();
    void TurnWheel();
    void Type();
    void Back();
    void Linger();
    void Pause();
    void Restart();

    void DragBetween(Vec2 from, Vec2 to);
    Vec2 AnyPoint();
    std::optional<Vec2> AnyControl();
    void EnsureRunning();
    void CheckBalances() const;
    bool IsInCamp();
    void FindWayToCamp();

    PlaySession& session;
    RandomGenerator random;
    std::optional<Vec2> secondFinger;
    std::map<std::string, int> visits;
};

}  // namespace muster::playtest
