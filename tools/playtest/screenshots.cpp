#include "playtest/screenshots.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "app/game.h"
#include "engine/render/display.h"

namespace muster::playtest {
namespace {

/// The first frames also load models, compile shaders and grow the driver's buffers.
constexpr int kWarmUpFrames = 2;
/// A shot reports the median of these.
constexpr int kTimedFrames = 5;

/// Draws one frame, counted afresh, and returns its milliseconds.
double TimeFrame(const std::function<void(const RenderTarget&)>& draw, const RenderTarget& target) {
    DrawStats::Counters() = {};
    const auto start = std::chrono::steady_clock::now();
    draw(target);
    FinishDrawing();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Screenshots::Screenshots() = default;
Screenshots::~Screenshots() = default;

void Screenshots::OpenDisplay() {
    if (!display) display = std::make_unique<Display>();
}

ShotFigures Screenshots::Take(Game& game, const std::string& file) {
    return Take([&game](const RenderTarget& target) { game.Draw(target); }, file);
}

ShotFigures Screenshots::Take(const std::function<void(const RenderTarget&)>& draw, const std::string& file) {
    OpenDisplay();
    const RenderTarget target(Screen::Width(), Screen::Height());
    for (int frame = 0; frame < kWarmUpFrames; ++frame) TimeFrame(draw, target);
    std::array<double, kTimedFrames> times{};
    for (double& time : times) time = TimeFrame(draw, target);
    std::ranges::sort(times);

    target.ReadPixels().WritePng(file, false);
    return {DrawStats::Counters().drawCalls, DrawStats::Counters().triangles, times[kTimedFrames / 2]};
}

}  // namespace muster::playtest
