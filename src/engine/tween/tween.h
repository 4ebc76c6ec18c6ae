#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/facade.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

namespace muster {

/// One value on its way to another. Set it up in the statement that starts it; do not keep the reference.
class Tweener {
public:
    /// OutQuad unless set.
    Tweener& SetEase(Ease newEase);
    Tweener& SetDelay(float seconds);

    /// Called when it arrives, but not when it is killed or its target is gone.
    Tweener& OnComplete(std::function<void()> call);

    /// Starts over without end; with `backAndForth`, every other run goes backward.
    Tweener& Loop(bool backAndForth = false);

private:
    friend class Tween;

    /// Sets the value for an eased fraction of the way.
    using Apply = std::function<void(float)>;

    void Advance(float seconds);

    Handle<const Tracked> target;
    std::function<Apply()> begin;
    Apply apply;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    float duration = 0;
    float elapsed = 0;
    bool loops = false;
    bool reverses = false;
};

/// Moves values over game time. A tween reads its start value when its delay is over, goes on while its target is
/// hidden, and ends when its target is gone. Of two tweens on one value, the later one shows.
class Tween : public WorldSystem, public Facade<Tween> {
public:
    /// Tweens whatever `get` reads and `set` writes, which must stay valid for as long as `target` lives.
    template <class T, class Get, class Set>
    static Tweener& To(const Tracked& target, Get get, Set set, T to, float seconds) {
        return Start(target, seconds, [=]() -> Tweener::Apply {
            return [=, from = T(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
        });
    }

    /// Tweens `value`, a member of `target`.
    template <class T>
    static Tweener& To(const Tracked& target, T& value, const std::type_identity_t<T>& to, float seconds) {
        return To(target, [&value] { return value; }, [&value](T next) { value = next; }, to, seconds);
    }

    static Tweener& Move(GameObject& object, Vec3 position, float seconds);
    static Tweener& LocalMove(GameObject& object, Vec3 position, float seconds);
    static Tweener& LocalMoveY(GameObject& object, float y, float seconds);
    static Tweener& Scale(GameObject& object, Vec3 scale, float seconds);
    static Tweener& Scale(GameObject& object, float scale, float seconds);

    /// Turns by the shorter way to these Euler angles in the world.
    static Tweener& Rotate(GameObject& object, Vec3 degrees, float seconds);

    /// Ends every tween of `target` where it stands, without its completion.
    static void Kill(const Tracked& target);

    /// Makes room for this many tweens at once; more are still taken.
    static void SetCapacity(int tweens) { Current().tweeners.reserve(tweens); }

    static int Count();

    void Update() override;

private:
    static Tweener& Start(const Tracked& target, float seconds, std::function<Tweener::Apply()> begin);

    std::vector<std::unique_ptr<Tweener>> tweeners;
};

}  // namespace muster
