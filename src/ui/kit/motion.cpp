/*
 * Animates widgets, partly by tweens on their scale or position and partly by updates on each
 * frame. The scale tweens share one property, so code that sets a new scale first kills what still
 * runs on the widget.
 */
#include "ui/kit/motion.h"

#include <algorithm>

#include "engine/gui/button.h"
#include "engine/gui/scroll_view.h"
#include "engine/tween/tween.h"

namespace muster {

// The button must already have a `ButtonAnim`.
void ButtonAnim::SetRestScale(Widget& button, float scale) {
    button.Get<ButtonAnim>()->restScale = scale;
    // A press still springing back to the old rest scale would otherwise overwrite the new one.
    Tween::Kill(button);
    button.SetScale(scale);
}

void ButtonAnim::Awake() {
    auto& button = dynamic_cast<Button&>(Object());
    button.onDown.Add([this] { Tween::Scale(Object(), 0.9f * restScale, 0.1f).SetEase(Ease::OutCirc); });
    button.onUp.Add([this] { Tween::Scale(Object(), restScale, 0.2f).SetEase(Ease::OutBack); });
}

void Bob::Update() {
    constexpr float kRadiansPerSecond = 6;
    const Vec2 next = reach * std::sin(Time::Now() * kRadiansPerSecond);
    // Adds only the change since the last frame, so going from 3 to 5 adds 2. Other code can thus
    // move the widget while it rocks.
    Object().localPosition += Vec3(next - std::exchange(offset, next), 0);
}

void Spin::Update() {
    // The angle comes from the clock, not from a running sum, and `fmod` keeps it within one turn.
    Object().localRotation = AngleAxis(std::fmod(-Time::Now() * degreesPerSecond, 360.0f), kForward);
}

void PopIn::OnEnable() {
    Tween::Kill(Object());
    Object().localScale = Vec3(0.88f);
    Tween::Scale(Object(), 1, 0.22f).SetEase(Ease::OutBack);
}

void Pulse(Widget& widget, float scale) {
    Tween::Kill(widget);
    Tween::Scale(widget, scale, 0.2f).SetEase(Ease::OutBack).OnComplete([&widget] {
        Tween::Scale(widget, 1, 0.2f).SetEase(Ease::OutBack);
    });
}

// Only y is clamped: a content of 1000 in a view of 600 gives 0 to 400, and a content shorter than
// the view gives 0.
Vec2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(const ScrollView& instance, const Widget& child,
                                                                 float viewportHeight, float contentHeight) {
    const Vec2 position = -Vec2(instance.viewport->localPosition + child.localPosition);
    return {position.x, std::clamp(position.y, 0.0f, std::max(0.0f, contentHeight - viewportHeight))};
}

void ScrollRectExtensions::SnapTo(ScrollView& instance, const Widget& child) {
    Widget& content = *instance.content;
    const Vec2 target = GetSnapToPositionToBringChildIntoView(instance, child, instance.Height(), content.Height());
    // Momentum left from a drag would pull against the glide.
    instance.StopMovement();
    Tween::LocalMoveY(content, target.y, 0.75f).SetEase(Ease::OutExpo);
}

}  // namespace muster
