#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/handle.h"

namespace muster {

class Component;

/// `co_await Seconds(1)` waits in game time, for at least one frame. Waits that follow each other do not drift.
struct Seconds {
    explicit Seconds(float duration) : duration(duration) {}

    float duration;
};

/// `co_await NextFrame()` waits for one frame.
struct NextFrame : Seconds {
    NextFrame() : Seconds(0) {}
};

/// A function that can wait: a coroutine that Component::StartRoutine runs.
///
/// Take its arguments by value and do not write it as a capturing lambda, because it outlives the call that makes it.
class [[nodiscard]] Routine {
public:
    struct promise_type : Tracked {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Seconds wait);

        Component* owner = nullptr;
        double wakeTime = 0;
        long sleepFrame = 0;
        bool wokeOnTimer = false;
        bool isExecuting = false;
        bool isStopped = false;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}

    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineRunner;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Refers to a started routine or delayed call. Dropping the handle does not stop it.
class RoutineHandle {
public:
    bool IsRunning() const { return state && !state->isStopped; }

    /// Ends the routine where it waits, destroying its locals. Does nothing if it has ended.
    void Stop();

private:
    friend class RoutineRunner;

    Handle<Routine::promise_type> state;
};

}  // namespace muster
