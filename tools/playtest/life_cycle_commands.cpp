/*
 * Binds command words to functions that start, stop, pace and question the session's game. Each
 * function reads its arguments in order from the line, calls the session and returns a JSON value,
 * null where there is nothing to tell. Failures leave as exceptions, for whoever runs the command
 * to turn into an answer. Commands that go through the running game throw when there is none,
 * while the question whether it runs can be asked at any time.
 */
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/store/preference_file.h"
#include "engine/tween/tween.h"
#include "playtest/commands.h"
#include "playtest/play_session.h"

namespace muster::playtest {

namespace {

constexpr double kUsualPatience = 30;

/// How a rebuild of damaged saves went, where this is the first launch to say it, and otherwise null.
Json Launch(PlaySession& session, Arguments&) try {
    const std::optional<std::string> word = session.Launch();
    return word ? Json(*word) : Json(nullptr);
} catch (const StoreError& error) {
    // As the game does where it cannot open its saves.
    LogError("{}", error.what());
    // Logging does not settle the matter: the command must still fail with the same reason.
    throw;
}

Json Quit(PlaySession& session, Arguments&) {
    session.Quit();
    return nullptr;
}

Json Running(PlaySession& session, Arguments&) {
    return session.IsRunning();
}

template <bool paused>
Json SetPaused(PlaySession& session, Arguments&) {
    session.Running().SetPaused(paused);
    return nullptr;
}

Json Wait(PlaySession& session, Arguments& arguments) {
    session.Wait(arguments.Duration());
    return nullptr;
}

Json Skip(PlaySession& session, Arguments& arguments) {
    // The outside clock moves by whole seconds, so 0.4 is rounded to 0 and 1.5 to 2.
    session.Skip(std::chrono::seconds(std::lround(arguments.Duration())));
    return nullptr;
}

/// "service NAME up" or "service NAME down", for time, backend or game_server.
Json SetService(PlaySession& session, Arguments& arguments) {
    const auto service = EnumFromName<local_services::Service>(arguments.Word());
    const std::string state = arguments.Word();
    // Both words are read before either is judged, so a wrong service and a wrong state get the
    // same message.
    if (!service || (state != "up" && state != "down"))
        throw std::runtime_error("expected time, backend or game_server, then up or down");
    session.SetServiceUp(*service, state == "up");
    return nullptr;
}

Json State(PlaySession& session, Arguments&) {
    return session.Running().MenuState();
}

Json Until(PlaySession& session, Arguments& arguments) {
    std::string state = arguments.Word();
    // Patience is counted in frames of game time, not by the wall clock, so without real-time
    // pacing 30 seconds may pass much faster.
    const double patience = arguments.AtEnd() ? kUsualPatience : arguments.Duration();
    // The state is compared before the first frame, so one that is already reached costs no time.
    // If the game ends during the wait, Running throws and that error is the answer instead of the
    // one below.
    if (session.WaitUntil([&] { return session.Running().MenuState() == state; }, patience)) return state;
    throw std::runtime_error("the state is still " + std::string(session.Running().MenuState()) + ", not " + state);
}

/// Everything since the last call, or with an argument just that one of the three lists.
Json Events(PlaySession& session, Arguments& arguments) {
    // This empties all three lists at once. Asking for one list therefore drops what the other two
    // had gathered, and so does a name that is none of them, for which the lookup at the end
    // throws.
    const Happenings happenings = session.TakeHappenings();
    Json events{{"sounds", happenings.sounds}, {"analytics", Json::array()}, {"urls", happenings.urls}};
    for (const Analytics::Event& event : happenings.analytics) {
        // An event named "win" with level index 3 becomes "win:3", and one without an index stays
        // "win".
        events["analytics"].push_back(event.name + (event.levelIndex ? ":" + std::to_string(*event.levelIndex) : ""));
    }
    return arguments.AtEnd() ? events : events.at(arguments.Word());
}

Json Shot(PlaySession& session, Arguments& arguments) {
    const ShotFigures figures = session.Shoot(arguments.Rest());
    return {
        {"draw_calls", figures.drawCalls}, {"triangles", figures.triangles}, {"frame_ms", figures.frameMilliseconds}};
}

Json Stats(PlaySession& session, Arguments&) {
    const World& world = session.Running().world;
    // Network work still under way would make the counts depend on timing, so it is settled first.
    Network::Settle();
    return {{"objects", world.ObjectCount()},
            {"routines", world.RoutineCount()},
            {"tweens", Tween::Count()},
            {"sockets", Network::SocketCount()}};
}

}  // namespace

Commands LifeCycleCommands() {
    return {{"launch", Launch},
            {"quit", Quit},
            {"running", Running},
            {"pause", SetPaused<true>},
            {"resume", SetPaused<false>},
            {"wait", Wait},
            {"skip", Skip},
            {"service", SetService},
            {"state", State},
            {"until", Until},
            {"events", Events},
            {"shot", Shot},
            {"stats", Stats}};
}

}  // namespace muster::playtest
