/*
 * Finds a parameter by its hash or a state by its name with a linear search; the first match wins,
 * and none gives -1 or null.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

namespace muster {

int AnimatorController::FindParameter(NameHash id) const {
    const auto found = std::ranges::find(parameters, id, &AnimatorParameter::id);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

}  // namespace muster
