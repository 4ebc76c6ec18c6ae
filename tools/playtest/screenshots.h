#pragma once

#include <functional>
#include <memory>
#include <string>

namespace muster {

class Display;
class Game;
class RenderTarget;

}  // namespace muster

namespace muster::playtest {

/// What it took to draw one frame.
struct ShotFigures {
    int drawCalls = 0;
    long triangles = 0;
    double frameMilliseconds = 0;
};

/// Draws a game without a window. It opens its GL context at the first shot, and must outlive the games that it drew.
class Screenshots {
public:
    Screenshots();
    ~Screenshots();

    /// Opens the GL context now, if it is not open yet.
    void OpenDisplay();

    /// Writes the screen as a PNG. The figures are those of a frame whose meshes and pictures are already loaded.
    ShotFigures Take(Game& game, const std::string& file);

    /// The same for whatever `draw` draws.
    ShotFigures Take(const std::function<void(const RenderTarget&)>& draw, const std::string& file);

private:
    std::unique_ptr<Display> display;
};

}  // namespace muster::playtest
