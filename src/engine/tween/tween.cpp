/*
 * Runs timed changes of objects. The Tween functions register a Tweener through Start or To, its
 * setters adjust it, and Update advances it each frame. A null `target` marks a tweener as
 * finished or killed, and Update drops those after its pass.
 */
#include "engine/tween/tween.h"

#include <algorithm>

namespace muster {

Tweener& Tweener::SetEase(Ease newEase) {
    ease = newEase;
    return *this;
}

Tweener& Tweener::SetDelay(float seconds) {
    // Time starts below zero and Advance does nothing until it gets there. This overwrites the
    // time already run, so it belongs before the first Advance.
    elapsed = -seconds;
    return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> call) {
    onComplete = std::move(call);
    return *this;
}

Tweener& Tweener::Loop(bool backAndForth) {
    loops = true;
    reverses = backAndForth;
    return *this;
}

void Tweener::Advance(float seconds) {
    elapsed += seconds;
    if (elapsed < 0) return;
    // The start value is read here, once the delay is over, not when the tween was made.
    if (!apply) apply = begin();
    if (loops) {
        elapsed = std::fmod(elapsed, reverses ? 2 * duration : duration);
        // Folds the second half back: with a duration of 2, an elapsed 3 gives 1 - |1 - 1.5| =
        // 0.5, on the way home. Without reversing, the fraction passes through unchanged. A loop
        // never reaches `onComplete`.
        return apply(Evaluate(ease, 1 - std::abs(1 - elapsed / duration)));
    }
    constexpr float kTimeTolerance = 1e-4f;
    if (elapsed < duration - kTimeTolerance) return apply(Evaluate(ease, elapsed / duration));
    // Cleared before the callbacks, so that Count no longer includes this tween when `onComplete`
    // runs.
    target = nullptr;
    apply(1);
    if (onComplete) onComplete();
}

Tweener& Tween::Move(GameObject& object, Vec3 position, float seconds) {
    const auto set = [&object](Vec3 next) { object.SetPosition(next); };
    return To(object, [&object] { return object.Position(); }, set, position, seconds);
}

Tweener& Tween::LocalMove(GameObject& object, Vec3 position, float seconds) {
    return To(object, object.localPosition, position, seconds);
}

Tweener& Tween::LocalMoveY(GameObject& object, float y, float seconds) {
    return To(object, object.localPosition.y, y, seconds);
}

Tweener& Tween::Scale(GameObject& object, Vec3 scale, float seconds) {
    return To(object, object.localScale, scale, seconds);
}

Tweener& Tween::Scale(GameObject& object, float scale, float seconds) {
    return Scale(object, Vec3(scale), seconds);
}

Tweener& Tween::Rotate(GameObject& object, Vec3 degrees, float seconds) {
    return Start(object, seconds, [&object, to = Euler(degrees)]() -> Tweener::Apply {
        return [&object, to, from = object.Rotation()](float t) { object.SetRotation(Slerp(from, to, t)); };
    });
}

void Tween::Kill(const Tracked& target) {
    for (const auto& tweener : Current().tweeners) {
        // Only marks the tweener, so a callback can kill tweens while Update walks the list.
        // `onComplete` is not called.
        if (tweener->target == &target) tweener->target = nullptr;
    }
}

int Tween::Count() {
    const auto isRunning = [](const auto& tweener) { return tweener->target != nullptr; };
    return static_cast<int>(std::ranges::count_if(Current().tweeners, isRunning));
}

void Tween::Update() {
    // A tween that ends may start others, which join the end of the list and run from the next frame.
    for (std::size_t i = 0, count = tweeners.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): it grows
        if (tweeners[i]->target) tweeners[i]->Advance(Time::Delta());
    }
    std::erase_if(tweeners, [](const auto& tweener) { return !tweener->target; });
}

Tweener& Tween::Start(const Tracked& target, float seconds, std::function<Tweener::Apply()> begin) {
    // The tweener lives on the heap, so the returned reference holds while the list grows, until
    // Update drops it.
    Tweener& tweener = *Current().tweeners.emplace_back(std::make_unique<Tweener>());
    tweener.target = &target;
    tweener.duration = seconds;
    tweener.begin = std::move(begin);
    return tweener;
}

}  // namespace muster
