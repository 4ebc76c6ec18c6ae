#pragma once

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/scene/game_object.h"
#include "progression/network_clock.h"
#include "state/game_state.h"
#include "state/player_prefs_saves.h"
#include "support/run_frames.h"

namespace muster {

/// Network time that a test sets by hand.
struct ManualClock final : NetworkClock {
    bool HasGlobalTime(bool /*retry*/) override { return isKnown; }
    DateTime GetTime() const override { return isKnown ? now : kMinDate; }

    bool isKnown = true;
    DateTime now = *ParseDate("2030-01-01T12:00:00Z");
};

/// Fresh saves and an empty world, for a manager on its own.
class ProgressionFixture : public testing::Test {
protected:
    ProgressionFixture() { PlayerPrefs_Saves::Saves_Creation(); }

    Settings settings;
    Random random{1};
    GameState state{{}, 1};
    ManualClock clock;
    World world;
};

}  // namespace muster
