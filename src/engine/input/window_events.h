#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"

union SDL_Event;

namespace muster {

class Input;

/// Turns the window's events into input and into the application's life cycle: fingers and the left mouse button are
/// pointers, Escape is the back key, minimising is the pause and closing is the request to quit.
class WindowEvents {
public:
    explicit WindowEvents(Input& input) : input(input) {}

    /// Handles every waiting event. `screenSize` is the window's size in pixels.
    void Poll(Vec2 screenSize);

    /// Raised with true when the window is minimised and with false when it is back.
    Signal<bool> onPause;
    Signal<> onQuit;

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void SetPaused(bool state);
    Vec2 ToPixels(Vec2 fractionFromTopLeft) const;
    Vec2 MouseToPixels(std::uint32_t windowId, int x, int y) const;
    /// The lowest free pointer id for a new finger, else the id that the finger has.
    int PointerOf(std::int64_t finger);

    Input& input;
    Vec2 screenSize;
    bool paused = false;
    std::vector<std::int64_t> fingers;
};

}  // namespace muster
