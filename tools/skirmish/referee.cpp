/*
 * Answers one line of JSON with another by fighting the battle it describes. Answer parses the
 * line and turns any standard exception, from the parsing or the fight, into an error object.
 * Fight makes a new Skirmish for each request, so no battle state passes from one to the next, and
 * runs it to its end under a Stopwatch. If a shot is wanted, the arena is built first and the
 * battle halts at the chosen time for Shoot, then goes on.
 */
#include "skirmish/referee.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/render/renderer.h"
#include "skirmish/skirmish.h"
#include "ui/environment/scenery.h"

namespace muster::skirmish {
namespace {

using Json = nlohmann::ordered_json;

/// The first part of a battle, while most troops still live, is the one that is timed.
constexpr float kTimedSeconds = 10;

// With perUnit at 100 it keeps two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
double Rounded(double value, double perUnit) {
    return std::round(value * perUnit) / perUnit;
}

SkirmishArmy ReadArmy(const Json& request, const std::string& side) {
    // The side's grid must be in the request, or at() throws. Its levels, under a key such as
    // "player_levels", may be left out and are then an empty text.
    return {request.at(side).get<std::string>(), request.value(side + "_levels", "")};
}

/// Builds the named arena around a battle that is to be seen, lit as the game lights it.
void BuildArena(World& world, const Places& places, const std::string& name) {
    const std::optional<EnvironmentType> arena = EnumFromName<EnvironmentType>(name);
    if (!arena) throw std::invalid_argument("there is no arena named " + name);
    const Place& place = places.at(*arena);
    BuildScenery(world.Create("Arena"), place, PlaceName(*arena));
    auto& sun = world.Create("Sun").Add<Light>();
    sun.intensity = place.sun.intesity;
    sun.shadows = place.sun.shadow;
    sun.Object().SetRotation(Euler(place.sun.rotation));
    QualitySettings::SetShadows(false);
}

/// Runs a battle in stretches, and keeps the wall time that its first seconds take.
class Stopwatch {
public:
    // May be called several times for one battle, and still times only what lies before
    // kTimedSeconds. With a shot at 4 seconds, the first call times 0 to 4, and the second times 4
    // to 10 and runs the rest untimed. The shot falls between the calls, so its cost is not
    // counted.
    void RunUntil(Skirmish& skirmish, float seconds) {
        const auto start = std::chrono::steady_clock::now();
        const float from = skirmish.Seconds();
        Run(skirmish, std::min(seconds, kTimedSeconds));
        wallTime += std::chrono::steady_clock::now() - start;
        gameSeconds += skirmish.Seconds() - from;
        Run(skirmish, seconds);
    }

    // Scales the wall time to one physics step: 50 ms over 10 game seconds would give 0.1 ms for a
    // step of 0.02 seconds. Some timed frame must have run first, as the game time is the divisor.
    double MillisecondsPerStep() const { return wallTime.count() * Time::kPhysicsStep / gameSeconds; }

private:
    // Whole frames only, so it may pass the given time by less than one frame. It does nothing if
    // that time is already behind.
    static void Run(Skirmish& skirmish, float seconds) {
        while (!skirmish.IsOver() && skirmish.Seconds() < seconds) skirmish.Frame();
    }

    std::chrono::duration<double, std::milli> wallTime{0};
    double gameSeconds = 0;
};

}  // namespace

std::string Referee::Answer(const std::string& line) {
    try {
        return Fight(Json::parse(line)).dump();
    } catch (const std::exception& error) {
        // The message may quote bytes of the input that are not valid UTF-8. A plain dump would
        // throw on them, here outside the try block, so they are replaced instead.
        return Json{{"error", error.what()}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

Json Referee::Fight(const Json& request) {
    Skirmish skirmish(content, request.value("seed", std::uint64_t{1}));
    skirmish.Start(ReadArmy(request, "player"), ReadArmy(request, "enemy"));

    Stopwatch stopwatch;
    Json shot = Json::object();
    if (request.contains("shot")) {
        BuildArena(skirmish.world, content.places, request.value("arena", "Forest"));
        // Without "at" no frame is run, and the shot shows the battle as Start left it.
        stopwatch.RunUntil(skirmish, request.value("at", 0.0f));
        shot = Shoot(skirmish, request["shot"].get<std::string>());
    }
    stopwatch.RunUntil(skirmish, Skirmish::kLongestBattle);

    // The result is empty only if the battle reached kLongestBattle undecided.
    Json answer{{"result", skirmish.Result() ? EnumName(*skirmish.Result()) : "Endless"},
                {"seconds", Rounded(skirmish.Seconds(), 100)},
                {"player_left", skirmish.TroopsLeft(true)},
                {"enemy_left", skirmish.TroopsLeft(false)},
                {"step_ms", Rounded(stopwatch.MillisecondsPerStep(), 1e5)}};
    // Without a shot this object is empty and adds nothing.
    answer.update(shot);
    return answer;
}

Json Referee::Shoot(Skirmish& skirmish, const std::string& file) {
    std::optional<Renderer> renderer;
    const auto draw = [&](const RenderTarget& target) {
        // The renderer is made when Take first draws, and then kept for any further draws of the
        // same shot.
        if (!renderer) renderer.emplace();
        renderer->Draw(skirmish.world, target);
    };
    const playtest::ShotFigures figures = screenshots.Take(draw, file);
    return {{"draw_calls", figures.drawCalls},
            {"triangles", figures.triangles},
            {"frame_ms", Rounded(figures.frameMilliseconds, 100)}};
}

}  // namespace muster::skirmish
