#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/date_time.h"
#include "local_services/local_services.h"
#include "playtest/screen_audit.h"
#include "playtest/screenshots.h"

namespace muster::playtest {

struct SessionOptions {
    LaunchOptions launch;

    /// The outside world's time at the first launch.
    DateTime now = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1) + std::chrono::hours(12);

    /// Paces the frames by the wall clock.
    bool realtime = false;
};

/// What the game has sent out into the world.
struct Happenings {
    std::vector<std::string> sounds;
    std::vector<Analytics::Event> analytics;
    std::vector<std::string> urls;
};

/// A device on which the game is played without a window: it can be launched, quit and launched again on the same
/// saves, while the outside world's clock goes on.
class PlaySession {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    static constexpr int kFramesPerSecond = 60;

    explicit PlaySession(SessionOptions options);

    /// Quits the game if it still runs.
    ~PlaySession();

    /// The running game, or else one that has opened the saves and waits to be launched. Where the saves are refused,
    /// it remembers why, as `RefusedSaves` says.
    Game& Current();

    /// The running game. Throws when there is none.
    Game& Running();

    /// Whether a game has been launched and has not ended.
    bool IsRunning() const { return game && game->IsRunning(); }

    /// How a rebuild of damaged saves went, where no launch has given that word yet; null otherwise. The word is owed
    /// until Answered.
    std::optional<std::string> Launch();
    /// The answer to the last command has reached whoever asked: a launch's word of a rebuild is given.
    void Answered();
    /// Throws, once the game has quit, where its last changes could not be saved.
    void Quit();
    /// Quits the game if it still runs, or writes what was preset if it was never launched, as Quit does.
    void Close();

    /// Why the last changes of a game of this session could not be saved, however it ended; null while none was lost.
    const std::optional<std::string>& LostChanges() const { return lostChanges; }
    /// Why a command of this session found its saves refused, as where another game holds them; null while none did.
    const std::optional<std::string>& RefusedSaves() const { return refusedSaves; }

    /// Lets one frame pass: in the game if it is not paused, and in the outside world either way. Throws when the game
    /// is not running, and when it ends in this frame without saving its last changes.
    void Frame();
    /// Throws when the game is not running, as Frame does.
    void Wait(double seconds);

    /// Runs until `done` says so; false when `seconds` pass first.
    bool WaitUntil(const std::function<bool()>& done, double seconds);

    /// Presses and releases at a point of the screen, a frame each.
    void Tap(Vec2 point);

    /// Moves the outside world's clock on, without frames.
    void Skip(std::chrono::seconds time) { options.now += time; }

    /// The outside world's time.
    DateTime Now() const { return options.now + std::chrono::seconds(frames / kFramesPerSecond); }

    /// Takes one of the local services down, or brings it back.
    void SetServiceUp(local_services::Service service, bool up);

    ShotFigures Shoot(const std::string& file) { return screenshots.Take(Running(), file); }

    Happenings TakeHappenings() { return std::exchange(happenings, {}); }

    const NoticeWatch& SaveNoticeWatch() const { return noticeWatch; }

    /// The wall time of the slowest frame since the last call.
    Milliseconds TakeSlowestFrame() { return std::exchange(slowestFrame, {}); }

private:
    /// Current, without remembering a refusal: the session's own first try, which no command asked for.
    Game& Open();
    void Pace();
    /// Throws, and remembers why, where the game that has just ended could not save its last changes.
    void CheckSaved(const Game& ended);

    SessionOptions options;
    long frames = 0;
    std::chrono::steady_clock::time_point nextFrame;
    /// `Now` as of the frame under way, for the network thread.
    std::atomic<DateTime> serviceTime;
    local_services::LocalServices services;
    Milliseconds slowestFrame{};
    Happenings happenings;
    Screenshots screenshots;
    NoticeWatch noticeWatch;
    std::unique_ptr<Game> game;
    bool wordOwed = false;
    std::optional<std::string> lostChanges;
    std::optional<std::string> refusedSaves;
};

}  // namespace muster::playtest
