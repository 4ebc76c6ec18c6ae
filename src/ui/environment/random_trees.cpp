/*
 * Keeps the scenery moving while it is shown. Start gathers the animators once and starts a
 * coroutine that triggers them in that order, group by group; a later OnEnable starts it again
 * from the first.
 */
#include "ui/environment/random_trees.h"

#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"

namespace muster {
namespace {

constexpr NameHash kPlay = Animator::StringToHash("Play");

void CollectAnimators(const GameObject& object, std::vector<Handle<Animator>>& animators) {
    if (auto* animator = object.Get<Animator>()) animators.emplace_back(animator);
    for (const GameObject& child : object.Children()) CollectAnimators(child, animators);
}

}  // namespace

void RandomTrees::Start() {
    CollectAnimators(Object(), animators);
    hasStarted = true;
    StartRoutine(RandomCR());
}

void RandomTrees::OnEnable() {
    // Hiding a place ends its routines, and the wind must blow again when it is next shown.
    if (!hasStarted) return;
    StopAllRoutines();
    StartRoutine(RandomCR());
}

Routine RandomTrees::RandomCR() {
    for (;;) {
        for (std::size_t next = 0; next < animators.size();) {
            co_await Seconds(random.Range(minTime, maxTime));
            for (int left = random.Range(minGroup, maxGroup); left > 0 && next < animators.size(); --left) {
                // An empty handle is passed over but still counts towards its group.
                if (const Handle<Animator>& animator = animators[next++]) animator->SetTrigger(kPlay);
            }
        }
        // With no animators this is the only wait, and without it the endless loop would never
        // suspend.
        co_await Seconds(maxTime);
    }
}

}  // namespace muster
