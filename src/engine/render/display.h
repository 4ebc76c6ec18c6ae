#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/gl.h"

struct SDL_Window;

namespace muster {

/// An OpenGL ES 3 context, with a resizable window or with none. It must outlive everything that draws.
class Display {
public:
    /// A context that needs no screen; draw into a RenderTarget. Both throw std::runtime_error when they fail.
    Display();
    /// Opens a window of that size in screen points.
    Display(const std::string& title, int width, int height);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// The window at its present size in pixels.
    RenderTarget Target() const;
    /// Pixels for each screen point of a mouse event: above 1 on dense screens.
    float PixelDensity() const;
    /// Shows what was drawn into `Target()`.
    void Present();

private:
    void Open(const std::string& title, int width, int height, unsigned flags);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

/// Whether a box says why the game stops, or warns of something that the game goes on despite.
enum class BoxKind { Error, Warning };

/// Shows `message` in a box of the desktop, and waits until the player closes it. Does nothing where there is no
/// desktop to show it on, as under the offscreen and dummy drivers. False where a desktop could not show it.
bool ShowMessageBox(const std::string& title, const std::string& message, BoxKind kind = BoxKind::Error);

}  // namespace muster
