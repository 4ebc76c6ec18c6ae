#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "playtest/commands.h"
#include "playtest/play_session.h"
#include "support/temp_folder.h"

namespace muster {

/// A test that plays the real game on fresh saves, through playtest's commands and with its managers at hand.
class GameFixture : public testing::Test {
protected:
    using Json = playtest::Json;

    /// Made at first use, from `options`.
    playtest::PlaySession& Session();

    /// Runs playtest commands, one a line, and returns the value of the last. A failing command throws.
    Json Play(std::string_view lines);

    /// Launches with the terms accepted, and runs until the camp shows and network time is known.
    void LaunchToCamp();

    MainScene& Scene() { return *Session().Running().Main(); }

    /// Quits the game and leaves the device, so that the next command starts another session on the same saves.
    void EndSession() { session.reset(); }

    TempFolder saves;
    playtest::SessionOptions options{.launch = {.saves = saves.Path()}};

private:
    std::optional<playtest::PlaySession> session;
};

}  // namespace muster
