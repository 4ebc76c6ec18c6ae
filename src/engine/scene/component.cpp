/*
 * Turns changes in a component's flags into OnEnable and OnDisable calls, and gives its routines
 * to the world's runner, which keeps their number in `routineCount`.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"

namespace muster {

namespace {

Routine CallLater(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

World& Component::GetWorld() const {
    return object->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle;
    Restart(handle, std::move(routine));
    return handle;
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    if (object->ActiveInHierarchy() && !isDoomed) GetWorld().routines.Start(*this, std::move(routine), handle);
}

RoutineHandle Component::Delay(float seconds, std::function<void()> call) {
    return StartRoutine(CallLater(seconds, std::move(call)));
}

void Component::StopAllRoutines() {
    if (routineCount > 0) GetWorld().routines.StopAll(*this);
}

void Component::RefreshLive() {
    const bool live = isAwake && isEnabled && !isDoomed && object->ActiveInHierarchy();
    if (live == isLive) return;
    // Set before the callbacks, so that one which changes a flag again is compared with the new
    // state.
    isLive = live;
    if (!live) return OnDisable();
    // A component switched off and on before its Start is queued twice; `isStarted` keeps the
    // second entry from starting it again.
    if (!isStarted) GetWorld().unstarted.emplace_back(this);
    OnEnable();
}

}  // namespace muster
