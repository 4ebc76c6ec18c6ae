#pragma once

#include "engine/gui/rect.h"
#include "engine/scene/component.h"

namespace muster {

class ScrollView;
class Widget;

/// Makes a button sink while it is pressed and spring back when it is let go.
class ButtonAnim : public Component {
public:
    /// Sets the scale at which the button rests, for one that is marked as chosen by its size.
    static void SetRestScale(Widget& button, float scale);

    void Awake() override;

private:
    float restScale = 1;
};

/// Rocks its widget to and fro about its place, to draw the eye.
class Bob : public Component {
public:
    explicit Bob(Vec2 reach = {0, 8}) : reach(reach) {}

    void Update() override;

private:
    Vec2 reach;
    Vec2 offset;
};

/// Turns its widget without end, clockwise.
class Spin : public Component {
public:
    explicit Spin(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

    void Update() override;

private:
    float degreesPerSecond;
};

/// Makes its widget spring to its full size each time it is shown.
class PopIn : public Component {
public:
    void OnEnable() override;
};

/// Swells a widget to `scale` and lets it return, in 0.2 s each way.
void Pulse(Widget& widget, float scale);

struct ScrollRectExtensions {
    /// The local position of the content at which `child` is in the middle of the view, held within the content's ends.
    static Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& instance, const Widget& child,
                                                      float viewportHeight, float contentHeight);
    /// Glides a vertical list there. `child` is a child of its content.
    static void SnapTo(ScrollView& instance, const Widget& child);
};

}  // namespace muster
