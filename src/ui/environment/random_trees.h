#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace muster {

class Animator;

/// The pace of the waves that run through a group of scenery.
struct GustTiming {
    float minTime = 0.5f;  ///< The pause before each group is drawn between these; `maxTime` also follows each pass.
    float maxTime = 3;
    int minGroup = 1;  ///< A group holds from `minGroup` to `maxGroup` - 1 objects.
    int maxGroup = 10;
};
BOOST_DESCRIBE_STRUCT(GustTiming, (), (minTime, maxTime, minGroup, maxGroup))

/// Makes the trees and banners below its object move in irregular waves: a few at a time get the trigger "Play", from
/// the first to the last and then from the first again.
class RandomTrees : public Component, public GustTiming {
public:
    RandomTrees(const GustTiming& timing, std::uint64_t seed) : GustTiming(timing), random(seed) {}

    void OnEnable() override;
    void Start() override;

private:
    Routine RandomCR();

    std::vector<Handle<Animator>> animators;
    RandomGenerator random;
    bool hasStarted = false;
};

}  // namespace muster
