#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/anim/rig.h"

namespace muster {

enum class ParameterType { Bool, Integer, Float, Trigger };
BOOST_DESCRIBE_ENUM(ParameterType, Bool, Integer, Float, Trigger)

struct AnimatorParameter {
    NameHash id = 0;
    ParameterType type = ParameterType::Bool;
    float initial = 0;
};

/// A way out of a state. Parameters and states are named by their places in the controller's lists.
struct Transition {
    struct Condition {
        int parameter = 0;
        float value = 0;
    };

    int to = 0;
    std::vector<Condition> conditions;
    bool waitsForEnd = false;  ///< Open only once the clip has played out.
    float fade = 0;            ///< Seconds.
};

struct AnimatorState {
    std::string name;
    std::vector<Clip> clips;  ///< One for each variant.
    int speedParameter = -1;
    int variantParameter = -1;
    std::vector<StateBehaviour> behaviours;
    std::vector<Transition> transitions;  ///< The first that is open is taken.
};

/// The states, clips and rig that the animators of one sort of figure share. See docs/animation.md.
struct AnimatorController {
    static constexpr std::size_t kMaxParameters = 12;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;  ///< The first is where an animator starts.
    Rig rig;

    /// The parameter's place in `parameters`, or -1.
    int FindParameter(NameHash id) const;
    const AnimatorState* FindState(std::string_view name) const;
};

}  // namespace muster
