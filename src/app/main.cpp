#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/input/window_events.h"
#include "engine/render/display.h"

namespace muster {
namespace {

using Clock = std::chrono::steady_clock;

/// Keeps the game from spinning a core where the display does not hold it to its refresh rate.
constexpr std::chrono::microseconds kShortestFrame(16'600);
constexpr int kPausedWaitMilliseconds = 250;

void Play(const LaunchOptions& options) {
    std::optional<Display> display;
    Game game(options);
    // Until the player has closed this box, every start says it again.
    PreferenceStore& store = game.platform.state.store;
    if (const std::optional<std::string>& word = store.RebuildWord()) {
        if (ShowMessageBox("Musterfield", *word, BoxKind::Warning)) store.WordGiven();
    }
    display.emplace("Musterfield", options.width, options.height);
    game.platform.audio.OpenDevice();
    game.platform.browser.opening.Add(OpenInSystemBrowser);
    WindowEvents events(game.platform.input);
    events.onPause.Add([&](bool paused) { game.SetPaused(paused); });
    events.onQuit.Add([&] { game.Quit(); });

    game.Launch();
    for (Clock::time_point frameStart = Clock::now(); game.IsRunning();) {
        if (game.IsPaused()) SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
        const Clock::time_point previousStart = std::exchange(frameStart, Clock::now());
        const RenderTarget window = display->Target();
        game.platform.graphics.screen.Resize(window.Width(), window.Height());
        events.Poll(Screen::Size());
        if (game.IsPaused()) continue;
        game.Frame(std::chrono::duration<float>(frameStart - previousStart).count());
        game.Draw(window);
        display->Present();
        std::this_thread::sleep_until(frameStart + kShortestFrame);
    }
    if (const auto& error = game.platform.state.store.WriteError())
        throw std::runtime_error("Your latest progress could not be saved. " + *error);
}

/// Where the game stops: on standard error, and in a box for a player who started it from a desktop.
void Report(const std::string& message) {
    LogError("{}", message);
    ShowMessageBox("Musterfield", message);
}

}  // namespace
}  // namespace muster

int main(int argc, char** argv) try {
    muster::LaunchOptions options{.seed = std::random_device()()};
    CLI::App commandLine("Musterfield: muster your troops, then watch them fight.");
    AddLaunchOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);
    muster::Play(options);
    return 0;
} catch (const std::exception& error) {
    muster::Report(error.what());
    return 1;
}
