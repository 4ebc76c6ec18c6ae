/*
 * Runs each animator's state machine in fixed physics steps and turns the result into a pose when
 * a renderer asks. A step first looks for an open transition if a parameter or the state has
 * changed, then moves the playhead from stop to stop, a stop being the next event or the clip's
 * end. Entering a state picks its clip and sets playhead, next stop and rate together. Posing only
 * reads all this, so it can run any number of times between steps.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <limits>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace muster {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

/// How much faster or slower than written one figure may play a looping clip.
constexpr float kPaceSpread = 0.06f;

/// Advances the animators once every component has taken its step, so that blows struck in one step all land.
class AnimationSystem : public WorldSystem {
public:
    explicit AnimationSystem(World& world) : world(world) {}

    void FixedUpdate() override {
        for (Animator& animator : world.All<Animator>()) animator.Advance(Time::kPhysicsStep);
    }

    RandomGenerator cosmetics{0};

private:
    World& world;
};

// A share of 0 keeps the pose, 1 gives the other. A quaternion and its negative are the same turn,
// so the sign is picked that makes the blend go the short way round; a weighted sum of the two can
// be shorter than 1 and needs normalizing.
void Blend(JointPose& pose, const JointPose& other, float share) {
    const Quat nearer = glm::dot(pose.rotation, other.rotation) < 0 ? -other.rotation : other.rotation;
    pose.rotation = glm::normalize(pose.rotation * (1 - share) + nearer * share);
    pose.offset = Lerp(pose.offset, other.offset, share);
    pose.scale = Lerp(pose.scale, other.scale, share);
}

}  // namespace

Animator::Animator(const AnimatorController& controller) : controller(controller), state(&controller.states.front()) {
    std::ranges::transform(controller.parameters, parameters.begin(), &AnimatorParameter::initial);
}

void Animator::Awake() {
    GetWorld().System<AnimationSystem>();
    if (auto* renderer = Object().Get<ModelRenderer>()) renderer->poseSource = this;
    StartClip();
}

void Animator::SetFloat(NameHash parameter, float value) {
    const int index = controller.FindParameter(parameter);
    if (index < 0 || parameters[index] == value) return;
    parameters[index] = value;
    mustReconsider = true;
}

float Animator::GetFloat(NameHash parameter) const {
    const int index = controller.FindParameter(parameter);
    return index < 0 ? 0 : parameters[index];
}

void Animator::Advance(float seconds) {
    // The flag is cleared before the search, because Enter sets it again for the next step.
    // Without a transition the rate is worked out anew, as the changed parameter may be the
    // state's speed.
    if (std::exchange(mustReconsider, false) && !TakeTransition(nextStop == kNever)) RefreshRate();
    fadeLeft = std::max(fadeLeft - seconds, 0.0f);
    PassStops(seconds);
}

void Animator::PassStops(float seconds) {
    // At 2 rounds a second from 0.5, a step of 0.25 s meets an event at 0.75 after 0.125 s; the
    // other 0.125 s then reach the end at 1. A rate of 0 must end the loop, since the time to the
    // stop is found by dividing by it.
    while (current.progress + seconds * current.rate >= nextStop && current.rate > 0) {
        // A listener called at the last stop may have deactivated the object; the rest of the step
        // is then dropped.
        if (!IsLive()) return;
        seconds = std::max(seconds - (nextStop - current.progress) / current.rate, 0.0f);
        current.progress = nextStop;
        if (nextEvent < current.clip->events.size()) {
            FireNextEvent();
        } else {
            EndRound();
        }
    }
    current.progress += seconds * current.rate;
}

void Animator::FireNextEvent() {
    const AnimationEvent& event = current.clip->events[nextEvent];
    SetNextEvent(nextEvent + 1);
    if (listener) listener->OnAnimationEvent(event);
}

void Animator::EndRound() {
    if (TakeTransition(true)) return;
    if (current.clip->end == ClipEnd::Loop) {
        current.progress = 0;
        SetNextEvent(0);
    } else {
        nextStop = kNever;
    }
}

bool Animator::TakeTransition(bool atEnd) {
    const auto open = std::ranges::find_if(state->transitions, [&](const auto& each) { return IsOpen(each, atEnd); });
    if (open == state->transitions.end()) return false;
    // Triggers are used up before Enter calls the listener, so one that the listener sets stays
    // set.
    for (const auto& [index, value] : open->conditions) {
        if (controller.parameters[index].type == ParameterType::Trigger) parameters[index] = 0;
    }
    Enter(*open);
    return true;
}

// Without conditions a transition is open at once, or at the clip's end if it waits for that.
bool Animator::IsOpen(const Transition& transition, bool atEnd) const {
    const auto holds = [this](const Transition::Condition& each) { return parameters[each.parameter] == each.value; };
    return (atEnd || !transition.waitsForEnd) && std::ranges::all_of(transition.conditions, holds);
}

void Animator::Enter(const Transition& transition) {
    // A fade that is cut short carries on from whichever of its two clips shows more.
    if (fadeLeft <= fadeSeconds / 2) previous = current;
    fadeLeft = fadeSeconds = transition.fade;

    // The old state is still current here, and the listener is read anew each time, as a call may
    // replace it.
    for (const StateBehaviour& behaviour : state->behaviours) {
        if (listener) listener->OnStateExit(*this, behaviour);
    }
    state = &controller.states[transition.to];
    for (const StateBehaviour& behaviour : state->behaviours) {
        if (listener) listener->OnStateEnter(*this, behaviour);
    }
    StartClip();
    mustReconsider = true;
}

void Animator::StartClip() {
    // With three clips a parameter of 5 plays the last and -1 the first.
    const int variant = state->variantParameter < 0 ? 0 : static_cast<int>(parameters[state->variantParameter]);
    current = {&state->clips[std::clamp(variant, 0, static_cast<int>(state->clips.size()) - 1)]};
    pace = 1;
    if (current.clip->end == ClipEnd::Loop && current.clip->events.empty()) {
        // Nothing depends on the timing of such a clip, so each figure keeps its own and a crowd is never in step.
        RandomGenerator& random = GetWorld().System<AnimationSystem>().cosmetics;
        current.progress = random.Range(0.0f, 1.0f);
        pace = random.Range(1 - kPaceSpread, 1 + kPaceSpread);
    }
    SetNextEvent(0);
    RefreshRate();
}

void Animator::SetNextEvent(std::size_t index) {
    nextEvent = index;
    nextStop = index < current.clip->events.size() ? current.clip->events[index].at : 1;
}

void Animator::RefreshRate() {
    const float speed = state->speedParameter < 0 ? 1 : parameters[state->speedParameter];
    current.rate = std::max(speed, 0.0f) * pace / current.clip->length;
}

void Animator::Playhead::Sample(const Model& model, float secondsAhead, std::span<JointPose> pose) const {
    const float at = progress + secondsAhead * rate;
    clip->Sample(model, clip->end == ClipEnd::Loop ? at - std::floor(at) : std::min(at, 1.0f), pose);
}

void Animator::WritePose(const Model& model, std::span<JointPose> pose) const {
    if (!current.clip) return;
    const float sinceStep = Clamp01(Time::StepFraction()) * Time::kPhysicsStep;
    current.Sample(model, sinceStep, pose);
    if (const float left = fadeLeft - sinceStep; left > 0) {
        boost::container::small_vector<JointPose, 32> fading(pose.size());
        // With a fade of 0.2 s and 0.15 s left, the old clip is shown 0.05 s past where it stood
        // and has a share of 0.75.
        previous.Sample(model, fadeSeconds - left, {fading.data(), fading.size()});
        for (std::size_t i = 0; i < pose.size(); ++i) Blend(pose[i], fading[i], left / fadeSeconds);
    }
    controller.rig.Apply(model, pose);
}

}  // namespace muster
