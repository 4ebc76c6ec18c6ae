#include "playtest/screenshots.h"

#include <chrono>

#include "app/game.h"
#include "engine/render/display.h"

namespace muster {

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
    draw(target);
    FinishDrawing();

    DrawStats::Counters() = {};
    const auto start = std::chrono::steady_clock::now();
    draw(target);
    FinishDrawing();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;

    target.ReadPixels().WritePng(file, false);
    return {DrawStats::Counters().drawCalls, DrawStats::Counters().triangles, elapsed.count()};
}

}  // namespace muster
