#pragma once

#include <string>
#include <variant>

#include "engine/anim/name_hash.h"

namespace muster {

class Animator;

/// A named moment of a clip, such as the instant at which a blow lands.
struct AnimationEvent {
    std::string name;
    NameHash id = 0;  ///< HashName(name)
    std::variant<std::monostate, int, std::string> argument;
    float at = 0;  ///< From 0 (the clip's start) to 1 (its end).
};

/// A name that an animator state carries, so that the game hears when the state is entered and left.
struct StateBehaviour {
    std::string name;
    NameHash id = 0;  ///< HashName(name)
    int range = 1;    ///< How many clips the state has to choose from.
};

/// Hears what an Animator plays. A call may set parameters, and may deactivate or destroy the animated object.
class AnimationListener {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
    /// Called before the state chooses its clip, so a parameter set here decides the variant.
    virtual void OnStateEnter(Animator& /*animator*/, const StateBehaviour& /*behaviour*/) {}
    /// Also called between two rounds of a state that leads to itself.
    virtual void OnStateExit(Animator& /*animator*/, const StateBehaviour& /*behaviour*/) {}

protected:
    ~AnimationListener() = default;
};

}  // namespace muster
