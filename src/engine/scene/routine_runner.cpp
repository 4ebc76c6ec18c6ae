#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace muster {

namespace {

/// Sixty frames of 1/60 s must count as a second, however they round.
constexpr double kTimeTolerance = 1e-4;

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    wakeTime = (wokeOnTimer ? wakeTime : Time::Precise()) + wait.duration;
    wokeOnTimer = wakeTime > Time::Precise();
    sleepFrame = Time::FrameCount();
    return {};
}

void RoutineHandle::Stop() {
    if (state) RoutineRunner::Stop(*state);
}

void RoutineRunner::Start(Component& owner, Routine routine, RoutineHandle& handle) {
    Routine::promise_type& state = std::exchange(routine.frame, nullptr).promise();
    state.owner = &owner;
    ++owner.routineCount;
    handle.state = &state;
    started.emplace_back(&state);
    Resume(state);
}

void RoutineRunner::StopAll(const Component& owner) {
    for (std::size_t i = 0; owner.routineCount > 0 && i < started.size(); ++i) {
        if (started[i] && started[i]->owner == &owner) Stop(*started[i]);
    }
}

void RoutineRunner::ResumeDue() {
    const double now = Time::Precise() + kTimeTolerance;
    // A routine may start others, which join the end of the list and wait for the next frame.
    for (std::size_t i = 0, count = started.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): the list grows
        Routine::promise_type* state = started[i].Get();
        if (state && state->wakeTime <= now && state->sleepFrame != Time::FrameCount()) Resume(*state);
    }
    std::erase(started, nullptr);
}

int RoutineRunner::Count() const {
    return static_cast<int>(std::ranges::count_if(started, [](const auto& state) { return state != nullptr; }));
}

void RoutineRunner::Stop(Routine::promise_type& state) {
    if (state.isStopped) return;
    state.isStopped = true;
    --state.owner->routineCount;
    // A routine that stops itself runs on to its next wait, and is destroyed there.
    if (!state.isExecuting) Routine::Frame::from_promise(state).destroy();
}

void RoutineRunner::Resume(Routine::promise_type& state) {
    const auto frame = Routine::Frame::from_promise(state);
    state.isExecuting = true;
    frame.resume();
    if (frame.done()) Stop(state);
    state.isExecuting = false;
    if (state.isStopped) frame.destroy();
}

}  // namespace muster
