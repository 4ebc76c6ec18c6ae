#pragma once

#include "engine/core/signal.h"
#include "engine/gui/image.h"

namespace muster {

/// A picture that can be pressed. It is clicked when the pointer that pressed it lifts over it.
class Button : public Image {
public:
    explicit Button(Sprite sprite = {}) : Image(std::move(sprite)) { raycastTarget = true; }

    Signal<> onDown;
    Signal<> onUp;
    Signal<> onClick;

    bool TakesPresses() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { onDown(); }
    void OnPointerUp(const PointerEvent&) override { onUp(); }
    void OnClick() override { onClick(); }
};

/// A button that is on or off.
class Toggle : public Button {
public:
    using Button::Button;

    /// Setting it tells no one.
    bool isOn = false;
    Signal<bool> onValueChanged;

    void OnClick() override {
        isOn = !isOn;
        onValueChanged(isOn);
    }
};

}  // namespace muster
