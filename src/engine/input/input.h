#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/facade.h"
#include "engine/core/math.h"
#include "engine/input/pointer_event.h"
#include "engine/input/wheel_pinch.h"

namespace muster {

/// The keys that the game listens to. `Back` is the device's back key, Escape on a keyboard.
enum class Key { Back, Backspace, Return, Space, P, F1, MiddleMouse };

/// What the player did, frame by frame. The window or a script feeds events at any time; `BeginFrame` makes them the
/// events of the frame, which the static functions report. Positions are screen pixels from the bottom left.
class Input : public Facade<Input> {
public:
    void PointerDown(int id, Vec2 position);
    /// Ignored, like `PointerUp`, for a pointer that is not down.
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position);
    /// Lifts every pointer where it is, without a click: the window has lost them.
    void CancelPointers();
    /// Turns the mouse wheel, positive away from the player. It acts as a pinch unless `takeWheel` takes it.
    void Wheel(Vec2 position, float notches);
    void KeyDown(Key key) { fed.keys.push_back(key); }
    void Type(std::string_view text) { fed.text += text; }

    void BeginFrame();

    /// This frame's pointer events, in the order in which they happened.
    static std::span<const PointerEvent> PointerEvents() { return Current().frame.pointers; }
    static bool GetKeyDown(Key key);
    static std::span<const Key> KeysDown() { return Current().frame.keys; }
    /// The UTF-8 text typed in this frame.
    static const std::string& TypedText() { return Current().frame.text; }

    /// Offered each turn of the wheel first; returns whether it used it.
    std::function<bool(Vec2 position, float notches)> takeWheel;
    /// Set while a text field has the focus, so that the window shows a keyboard where it has to.
    bool wantsText = false;

private:
    struct Events {
        std::vector<PointerEvent> pointers;
        std::vector<Key> keys;
        std::string text;
    };

    void Continue(int id, Vec2 position, PointerPhase phase);

    Events fed;
    Events frame;
    /// The latest event of each pointer that is down.
    std::vector<PointerEvent> held;
    WheelPinch pinch;
};

}  // namespace muster
