/*
 * Drains the SDL event queue once per `Poll` and sends each event to the handler of its kind.
 * Mouse and finger positions become fractions of the window and then pixels from the bottom left,
 * and fingers get small reusable ids. Minimising and going to the background share one pause
 * state.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/input.h"

namespace muster {
namespace {

constexpr std::int64_t kNoFinger = INT64_MIN;

}  // namespace

void WindowEvents::Poll(Vec2 size) {
    // Stored before any event is handled, because `ToPixels` scales by it.
    screenSize = size;
    // Compared with SDL's own state, so text input is started or stopped only when the wish
    // differs from it.
    if (input.wantsText != static_cast<bool>(SDL_IsTextInputActive())) {
        input.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_KEYDOWN: return HandleKey(event);
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
        case SDL_QUIT: return onQuit();
        default: return;
    }
}

// Mouse events that SDL makes from touches are dropped, or a finger would press twice, as itself
// and as the mouse.
void WindowEvents::HandleMouse(const SDL_Event& event) {
    // The three mouse records begin alike, up to and including `which`.
    if (event.button.which == SDL_TOUCH_MOUSEID) return;
    const Uint32 window = event.button.windowID;
    if (event.type == SDL_MOUSEWHEEL) {
        return input.Wheel(MouseToPixels(window, event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    }
    if (event.type == SDL_MOUSEMOTION) {
        return input.PointerMove(kMousePointer, MouseToPixels(window, event.motion.x, event.motion.y));
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The middle button counts as a key and only when pressed; it never becomes a pointer.
    if (down && event.button.button == SDL_BUTTON_MIDDLE) input.KeyDown(Key::MiddleMouse);
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = MouseToPixels(window, event.button.x, event.button.y);
    down ? input.PointerDown(kMousePointer, position) : input.PointerUp(kMousePointer, position);
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    // Only touch screens pass, since a trackpad's fingers do not point at places in the window.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const int id = PointerOf(event.tfinger.fingerId);
    const Vec2 position = ToPixels({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN) return input.PointerDown(id, position);
    if (event.type == SDL_FINGERMOTION) return input.PointerMove(id, position);
    input.PointerUp(id, position);
    // The slot is freed, not erased, because erasing it would shift the ids of the fingers after
    // it.
    fingers[id] = kNoFinger;
}

void WindowEvents::HandleKey(const SDL_Event& event) {
    // Tested before the repeat check, so holding the key goes on deleting while other keys count
    // once.
    if (event.key.keysym.sym == SDLK_BACKSPACE) return input.KeyDown(Key::Backspace);
    if (event.key.repeat) return;
    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return input.KeyDown(Key::Back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return input.KeyDown(Key::Return);
        case SDLK_SPACE: return input.KeyDown(Key::Space);
        case SDLK_p: return input.KeyDown(Key::P);
        case SDLK_F1: return input.KeyDown(Key::F1);
        default: return;
    }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
        default: return;
    }
}

void WindowEvents::SetPaused(bool state) {
    // Minimising and entering the background can both report the same change; listeners hear of it
    // once.
    if (paused == state) return;
    paused = state;
    // Held pointers are cancelled before listeners learn of the pause, as their releases may never
    // arrive.
    if (paused) input.CancelPointers();
    onPause(paused);
}

Vec2 WindowEvents::ToPixels(Vec2 fraction) const {
    // Turns y upside down: (0.25, 0.25) in a window of 800 by 600 becomes (200, 450).
    return Vec2(fraction.x, 1 - fraction.y) * screenSize;
}

Vec2 WindowEvents::MouseToPixels(std::uint32_t windowId, int x, int y) const {
    // Stays 1 if the window is gone, which avoids a division by zero. SDL gives mouse positions in
    // window units, which can differ from pixels, hence the way through fractions.
    int width = 1;
    int height = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    return ToPixels(Vec2(x, y) / Vec2(width, height));
}

// The index in `fingers` is the pointer id. If fingers A and B hold 0 and 1 and A lifts, a new
// finger C takes 0 while B keeps 1.
int WindowEvents::PointerOf(std::int64_t finger) {
    auto slot = std::ranges::find(fingers, finger);
    if (slot == fingers.end()) slot = std::ranges::find(fingers, kNoFinger);
    // Takes the iterator that `insert` returns, since growing the vector can invalidate the old
    // one.
    if (slot == fingers.end()) slot = fingers.insert(slot, finger);
    *slot = finger;
    return static_cast<int>(slot - fingers.begin());
}

}  // namespace muster
