/*
 * Passes a troop's state on to its animator, touching the state parameters just when something has
 * changed. `Animate` follows the controller, while `Show` takes a state from outside, and both
 * remember the last one shown.
 */
#include "battle/bot_animation.h"

#include "battle/bot_controller.h"
#include "engine/anim/animator.h"
#include "state/animation_hash.h"

namespace muster {

BotAnimation::BotAnimation(BotController& botController)
    : botController(botController), thisAnimator(*botController.troop.animator) {}

void BotAnimation::Animate() {
    if (botController.State() == BotState::ATTACK) {
        // The number is compared apart from the state, because it can change while the troop stays
        // in `ATTACK`. It is set before `Show`, so that it is in place when the attack flag goes
        // up.
        const int next = botController.GetSpecialAttackID();
        if (std::exchange(specialAttackID, next) != next)
            thisAnimator.SetInteger(AnimationHash::SPECIAL_ATTACK_ID, next);
    }
    Show(botController.State());
}

void BotAnimation::Show(BotState state) {
    // `exchange` stores the new state and returns the old one. A repeated `DEAD` ends here, so the
    // death trigger is not set again.
    if (std::exchange(lastBotState, state) == state) return;
    if (state == BotState::DEAD) return ShowDeath();
    const bool moves = state == BotState::WALK || state == BotState::RUN;
    thisAnimator.SetBool(AnimationHash::ATTACK, state == BotState::ATTACK);
    thisAnimator.SetBool(AnimationHash::MOVE, moves);
    if (moves) thisAnimator.SetInteger(AnimationHash::SPEED, state == BotState::WALK ? 1 : 0);
}

void BotAnimation::InitializeSpeedMutlipliers() {
    thisAnimator.SetFloat(AnimationHash::ATTACK_SPEED, botController.GetAttackSpeedMultiplier());
    thisAnimator.SetFloat(AnimationHash::MOVEMENT_SPEED, botController.GetMovementSpeedMultiplier());
}

void BotAnimation::ShowDeath() {
    const ClientStats& client = *botController.botInfo.clientStats;
    const std::optional<Vec3> thrownFrom = botController.RagdollDeathDir();
    if (!thrownFrom || !client.hasRagdollDeath) return thisAnimator.SetTrigger(AnimationHash::DIE);
    if (client.hasRagdollDeathRotation) botController.botMovement.GiveRagdollDeathRotation(*thrownFrom);
    thisAnimator.SetTrigger(AnimationHash::DIE_RAGDOLL);
}

}  // namespace muster
