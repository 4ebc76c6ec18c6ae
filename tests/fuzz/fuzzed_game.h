#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

#include "playtest/play_session.h"

namespace muster {

/// What each target defines: it takes one input, and crashes if the game does not stand it.
void Fuzz(const std::string& input);

/// Ends the program, as a finding, unless the condition holds.
void Require(bool condition, std::source_location place = std::source_location::current());

/// A game with its saves in memory, of a player who has every menu open to them.
class FuzzedGame : public playtest::PlaySession {
public:
    explicit FuzzedGame(std::vector<std::string> overrides = {});

    /// Runs until the camp shows and network time is known.
    void LaunchToCamp();

    MainScene& Scene() { return *Running().Main(); }
};

}  // namespace muster
