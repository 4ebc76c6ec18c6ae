#pragma once

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "state/game_state.h"

namespace muster {

/// A test with the game's settings and empty saves that live in memory.
class SavesFixture : public testing::Test {
protected:
    Settings settings;
    Random random{1};
    GameState state{{}, 1};
};

}  // namespace muster
