/*
 * Runs the scripted player from the command line and turns the outcome into an exit code. Run
 * reads the options, opens one session, lets the player use it, and prints the diary whether or
 * not the goals were reached. The code is 0 for a finished game, and 1 when the days run out or an
 * exception reaches main.
 */
#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/core/log.h"
#include "playthrough/scripted_player.h"

namespace muster::playthrough {
namespace {

int Run(int argc, char** argv) {
    playtest::SessionOptions options;
    // The clock starts at the beginning of a day, so that all of the first day's sittings lie
    // ahead. From 14:00, those of 8 and 13 hours would already be past.
    options.now = std::chrono::floor<std::chrono::days>(options.now);
    int days = 40;
    CLI::App commandLine("Plays Musterfield from a fresh install to its end, and prints how long each step took.");
    AddLaunchOptions(commandLine, options.launch);
    // The option exists only after AddLaunchOptions. Its path must not exist yet, which is what
    // makes the install a fresh one.
    commandLine.get_option("--saves")->required()->check(CLI::NonexistentPath);
    commandLine.add_option("--days", days, "The game days after which it gives up")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    playtest::PlaySession session(options);
    ScriptedPlayer player(session);
    const bool hasFinished = player.PlayToTheEnd(days);
    fmt::print("{}", player.GetDiary().Report());
    session.Close();
    return hasFinished ? 0 : 1;
}

}  // namespace
}  // namespace muster::playthrough

int main(int argc, char** argv) try {
    return muster::playthrough::Run(argc, argv);
} catch (const std::exception& error) {
    muster::LogError("{}", error.what());
    return 1;
}
