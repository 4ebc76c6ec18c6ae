/*
 * Runs playtest command lines against one lazily made session, which keeps its state from one Play
 * call to the next until it is ended.
 */
#include "support/game_fixture.h"

#include "engine/core/text.h"

namespace muster {

playtest::PlaySession& GameFixture::Session() {
    return session ? *session : session.emplace(options);
}

playtest::Json GameFixture::Play(std::string_view lines) {
    playtest::Json value;
    for (const std::string_view line : Split(Trim(lines), '\n')) {
        try {
            // Session() is called inside the try, so a failure to start also names the line.
            value = RunCommand(Session(), line);
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string(Trim(line)) + ": " + error.what());
        }
    }
    return value;
}

void GameFixture::LaunchToCamp() {
    Play("preset TermsAccepted 1\n preset TutorialStep 10\n launch\n until Camp_Gui\n wait 1");
}

}  // namespace muster
