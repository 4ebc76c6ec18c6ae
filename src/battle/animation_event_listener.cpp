/*
 * Translates what an animator reports into calls on one troop's controller, its attacks, its sound
 * and its particles. Clip events are told apart by the hash of their name, and a melee event may
 * carry a short text that says which sounds and effects go with it. Entering certain states draws
 * a random variant, and leaving an attack state cleans up after the attack.
 */
#include "battle/animation_event_listener.h"

#include "battle/bot_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "state/animation_hash.h"

namespace muster {

void AnimationEventListener::OnAnimationEvent(const AnimationEvent& event) {
    BotController& bot = botController;
    // Clips may go on raising events after the troop has died; dropping them keeps it from
    // striking or firing. The state callbacks have no such test, since the ragdoll variant is
    // drawn for a death.
    if (bot.IsDead()) return;
    // An event without an integer counts as 0. For the stationary attack this means off, as just
    // the number 1 turns it on.
    const int number = std::holds_alternative<int>(event.argument) ? std::get<int>(event.argument) : 0;
    switch (event.id) {
        case HashName("AnimationEvent_StartAttackMelee"):
            if (bot.botAttack_melee) bot.botAttack_melee->StartAttackMelee();
            return;
        case HashName("AnimationEvent_AttackMelee"):
            if (const auto* text = std::get_if<std::string>(&event.argument)) return AnimationEvent_AttackMelee(*text);
            return bot.AttackMelee(AudioType::NONE);
        case HashName("AnimationEvent_AttackRanged"): return bot.AttackRanged(static_cast<AudioType>(number));
        case HashName("AnimationEvent_Reload"):
            if (bot.botAttack_ranged) bot.botAttack_ranged->Reload();
            return;
        case HashName("AnimationEvent_PlayAudio"): return bot.PlayAttackAudio(AudioType::NONE);
        case HashName("AnimationEvent_PlayLocalAudio"): return bot.botAudio.PlayLocalAudio();
        case HashName("AnimationEvent_StopLocalAudio"): return bot.botAudio.StopLocalAudio();
        case HashName("AnimationEvent_PlayParticles"): return bot.botParticles.PlayParticles_OnEvent();
        case HashName("AnimationEvent_StopParticles"): return bot.botParticles.StopParticles();
        case HashName("AttackBehaviourEvent_SetIsPlayingStationaryAttack"):
            return bot.SetIsPlayingStationaryAttack(number == 1);
        default: return;
    }
}

void AnimationEventListener::OnStateEnter(Animator& animator, const StateBehaviour& behaviour) {
    if (behaviour.id == HashName("RandomAnim_Attack")) {
        animator.SetInteger(AnimationHash::RANDOM_ATTACK_ID, Random::Range(0, behaviour.range));
    } else if (behaviour.id == HashName("RandomAnim_RagdollDeath")) {
        animator.SetInteger(AnimationHash::RANDOM_RAGDOLL_DEATH_ID, Random::Range(0, behaviour.range));
    }
}

void AnimationEventListener::OnStateExit(Animator& /*animator*/, const StateBehaviour& behaviour) {
    if (behaviour.id == HashName("AttackBehaviourEvents")) AttackBehaviourEvent_AttackEnded();
}

void AnimationEventListener::AnimationEvent_AttackMelee(std::string_view text) {
    // "Audio:2|Particle:1" calls `AttackMelee` with sound 2 and then plays particle 1. A token
    // with another key is skipped, number or not. Tokens ahead of an unreadable one have already
    // taken effect when the loop stops.
    for (const std::string_view token : Split(text, '|')) {
        const std::vector<std::string_view> fields = Split(token, ':');
        const std::string_view key = fields.front();
        if (key != "Audio" && key != "Particle") continue;
        const std::optional<int> value = fields.size() > 1 ? ParseInt(fields[1]) : std::nullopt;
        if (!value) return LogError("The clip event text \"{}\" lacks a number", text);
        if (key == "Audio") {
            botController.AttackMelee(static_cast<AudioType>(*value));
        } else {
            botController.botParticles.PlayParticles_OnParticleID(*value);
        }
    }
}

void AnimationEventListener::AttackBehaviourEvent_AttackEnded() {
    botController.botParticles.StopParticles();
    botController.botAudio.StopLocalAudio();
    if (botController.IsPlayingStationaryAttack()) botController.SetIsPlayingStationaryAttack(false);
}

}  // namespace muster
