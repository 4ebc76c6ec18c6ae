#include "playtest/play_session.h"

#include <thread>

namespace muster {

PlaySession::PlaySession(SessionOptions options) : options(std::move(options)) {
    Current();
}

PlaySession::~PlaySession() {
    if (game) game->Quit();
}

Game& PlaySession::Current() {
    if (game && !game->HasQuit()) return *game;
    // A new launch draws new numbers, as it would on a device.
    if (game) ++options.launch.seed;
    game.reset();
    game = std::make_unique<Game>(options.launch);
    Platform& platform = game->platform;
    platform.audio.soundPlayed.Add([this](const std::string& sound) { happenings.sounds.push_back(sound); });
    platform.analytics.sent.Add([this](const Analytics::Event& event) { happenings.analytics.push_back(event); });
    platform.browser.opening.Add([this](const std::string& address) { happenings.urls.push_back(address); });
    return *game;
}

Game& PlaySession::Running() {
    if (!game || !game->IsRunning()) throw std::runtime_error("the game is not running");
    return *game;
}

void PlaySession::Launch() {
    if (Current().IsRunning()) throw std::runtime_error("the game is already running");
    game->Launch();
    Frame();
}

void PlaySession::Quit() {
    Running().Quit();
}

void PlaySession::Frame() {
    if (options.realtime) Pace();
    ++frames;
    Current().Frame(1.0f / kFramesPerSecond);
}

void PlaySession::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool PlaySession::WaitUntil(const std::function<bool()>& done, double seconds) {
    for (long left = std::lround(seconds * kFramesPerSecond); !done(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void PlaySession::Tap(Vec2 point) {
    Running().platform.input.PointerDown(0, point);
    Frame();
    Running().platform.input.PointerUp(0, point);
    Frame();
}

void PlaySession::Pace() {
    std::this_thread::sleep_until(nextFrame);
    constexpr std::chrono::microseconds kFrame(1'000'000 / kFramesPerSecond);
    nextFrame = std::max(nextFrame + kFrame, std::chrono::steady_clock::now());
}

}  // namespace muster
