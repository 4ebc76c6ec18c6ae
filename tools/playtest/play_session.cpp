/*
 * Runs one game at a time on a simulated device, together with the local services and the clock of
 * the world outside. Frames drive everything: each one settles or paces the network, moves the
 * outside time on, steps the game by a fixed amount and checks whether the game has ended. A game
 * that has quit is kept until the next one is opened, so that its failed writes can still be read.
 * What the games send out is gathered across launches until it is taken.
 */
#include "playtest/play_session.h"

#include <thread>

#include "app/main_scene.h"

#include "engine/store/preference_file.h"

namespace muster::playtest {

// The parameter has been moved from once the member is set, and it hides the member's name, hence
// this->options from there on.
PlaySession::PlaySession(SessionOptions options)
    : options(std::move(options)),
      services({.saves = this->options.launch.saves,
                .clock = [this] { return serviceTime.load(); },
                .seed = this->options.launch.seed,
                .repeatable = true}) {
    std::vector<std::string>& overrides = this->options.launch.overrides;
    // The settings have to be in place before Open, which builds the game from them.
    for (std::string& setting : services.StartMissing(overrides)) overrides.push_back(std::move(setting));
    try {
        Open();
    } catch (const std::exception&) {
        // Data or saves that the game refuses, or saves that another game holds: `launch`, or whatever else makes the
        // game, tries again and answers with the reason.
    }
}

PlaySession::~PlaySession() {
    // The outcome of the last save is not checked here as Close does, because an exception leaving
    // a destructor would end the program.
    if (game) game->Quit();
    Network::Settle();
}

Game& PlaySession::Current() try { return Open(); } catch (const StoreError& error) {
    refusedSaves = error.what();
    throw;
}

Game& PlaySession::Open() {
    // A game that is open but not yet launched is handed out again too, not replaced.
    if (game && !game->HasQuit()) return *game;
    // A new launch draws new numbers, as it would on a device.
    if (game) ++options.launch.seed;
    // The old game is destroyed before the next is built, as the assignment alone would have both
    // alive at once. If building fails, no game is left, so another try keeps the seed: after 7
    // comes 8, however many tries it takes.
    game.reset();
    game = std::make_unique<Game>(options.launch);
    game->needsDisplay.Add([this] { screenshots.OpenDisplay(); });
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

std::optional<std::string> PlaySession::Launch() {
    Current();
    if (game->IsRunning()) throw std::runtime_error("the game is already running");
    game->Launch();
    Frame();
    // Only noted here; the store is told that the word was given once Answered is called.
    wordOwed = game->platform.state.store.RebuildWord().has_value();
    return game->platform.state.store.RebuildWord();
}

void PlaySession::Answered() {
    if (std::exchange(wordOwed, false) && game) game->platform.state.store.WordGiven();
}

void PlaySession::Quit() {
    // The reference is taken before quitting, since Running would throw afterwards.
    Game& running = Running();
    running.Quit();
    CheckSaved(running);
}

void PlaySession::Close() {
    if (!game || game->HasQuit()) return;
    game->Quit();
    CheckSaved(*game);
}

void PlaySession::CheckSaved(const Game& ended) {
    const auto& error = ended.platform.state.store.WriteError();
    if (!error) return;
    // Stored as well as thrown, so that the loss is still known after a command has turned the
    // exception into an answer.
    lostChanges = "the game has quit without saving its last changes: " + *error;
    throw std::runtime_error(*lostChanges);
}

void PlaySession::Frame() {
    // Checked before anything is counted, so a refused frame does not move the time on.
    Game& current = Running();
    // With nothing in flight between frames, every answer arrives on the same frame in every run.
    options.realtime ? Pace() : Network::Settle();
    ++frames;
    serviceTime = Now();
    const auto start = std::chrono::steady_clock::now();
    current.Frame(1.0f / kFramesPerSecond);
    slowestFrame = std::max<Milliseconds>(slowestFrame, std::chrono::steady_clock::now() - start);
    if (const MainScene* scene = current.Main(); scene && current.IsRunning()) {
        const double seconds = static_cast<double>(frames) / kFramesPerSecond;
        noticeWatch.Observe(seconds, *scene);
    }
    // The back key, among others, ends the game in the middle of a frame.
    if (current.HasQuit()) CheckSaved(current);
}

void PlaySession::SetServiceUp(local_services::Service service, bool up) {
    // Requests under way are finished first, so that they meet the service as it was when they
    // were sent.
    Network::Settle();
    services.SetUp(service, up);
}

void PlaySession::Wait(double seconds) {
    // Needed for a wait of no length, which runs no frame that could throw.
    Running();
    WaitUntil([] { return false; }, seconds);
}

bool PlaySession::WaitUntil(const std::function<bool()>& done, double seconds) {
    // Half a second is 30 frames. The condition is tested before each of them and once more after
    // the last, so it can hold even when no time is allowed.
    for (long left = std::lround(seconds * kFramesPerSecond); !done(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void PlaySession::Tap(Vec2 point) {
    Running().platform.input.PointerDown(0, point);
    Frame();
    // The game is asked for again because the press may have ended it, and then this throws.
    Running().platform.input.PointerUp(0, point);
    Frame();
}

void PlaySession::Pace() {
    std::this_thread::sleep_until(nextFrame);
    constexpr std::chrono::microseconds kFrame(1'000'000 / kFramesPerSecond);
    // After a late frame the schedule starts afresh from now, instead of rushing the next frames
    // to catch up.
    nextFrame = std::max(nextFrame + kFrame, std::chrono::steady_clock::now());
}

}  // namespace muster::playtest
