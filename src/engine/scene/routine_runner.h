#pragma once

#include <vector>

#include "engine/scene/routine.h"

namespace muster {

/// Keeps the world's started routines and resumes each when its wait is over, in the order of starting.
class RoutineRunner {
public:
    /// Points `handle` at the routine, then runs its first step.
    void Start(Component& owner, Routine routine, RoutineHandle& handle);

    void StopAll(const Component& owner);
    void ResumeDue();
    int Count() const;

    static void Stop(Routine::promise_type& state);

private:
    static void Resume(Routine::promise_type& state);

    std::vector<Handle<Routine::promise_type>> started;
};

}  // namespace muster
