#pragma once

#include <string_view>

#include "engine/anim/animation_listener.h"

namespace muster {

class BotController;

/// Turns the events of a troop's clips, and the behaviours of its animator's states, into what the troop does.
class AnimationEventListener final : public AnimationListener {
public:
    explicit AnimationEventListener(BotController& botController) : botController(botController) {}

    void OnAnimationEvent(const AnimationEvent& event) override;
    /// `RandomAnim_Attack` and `RandomAnim_RagdollDeath` draw the variant that the state plays.
    void OnStateEnter(Animator& animator, const StateBehaviour& behaviour) override;
    /// `AttackBehaviourEvents` reports the end of an attack.
    void OnStateExit(Animator& animator, const StateBehaviour& behaviour) override;

private:
    /// Acts on tokens such as "Audio:2|Particle:1", up to the first whose number cannot be read.
    void AnimationEvent_AttackMelee(std::string_view text);
    void AttackBehaviourEvent_AttackEnded();

    BotController& botController;
};

}  // namespace muster
