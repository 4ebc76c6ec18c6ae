/*
 * Separates being hurt from dying. `ReceiveDamage` only lowers health, and `CheckShouldDie` later
 * turns empty health into a death, either in the physics step or when the troop's target dies.
 * `DieLogic` is what every death goes through: it tells the troops that target this one, lets go
 * of its own target and starts the burial.
 */
#include "battle/bot_controller.h"
#include "battle/game_controller.h"
#include "engine/render/model_renderer.h"

// How a troop is hurt, dies and is buried.
namespace muster {
namespace {

constexpr float kSecondsBeforeBurial = 4;
constexpr float kSinkingSpeed = 0.35f;
constexpr float kGraveDepth = 5;
constexpr float kDebugDeathDamage = 1e19f;

/// The harder the hit, the brighter the flash, so that a giant in a swarm is not white all the time.
Color FlashFor(float shareOfHealth) {
    // The flash is strongest from a fifth of full health upward: a hit for a tenth gives 0.375,
    // one for a fifth or more 0.65.
    return {1, 1, 1, Lerp(0.1f, 0.65f, Clamp01(5 * shareOfHealth))};
}

}  // namespace

void BotController::FollowDebugSwitches() {
    if (!debug.die && !debug.ragdoll_die) return;
    const bool isBigHit = debug.ragdoll_die;
    debug.die = debug.ragdoll_die = false;
    ReceiveDamage({.damage = kDebugDeathDamage, .isBigHit = isBigHit, .fromWhom = this, .damageCenter = GetPos()});
}

float BotController::ReceiveDamage(const Hit& hit) {
    if (IsDead()) return 0;
    // Capped at what is left, so a hit of 50 on 30 health takes and returns 30.
    const float taken = std::min(DamageToTake(hit), botInfo.health);
    botInfo.health -= taken;
    ragdollDeathDir = hit.isBigHit ? std::optional(hit.damageCenter - GetPos()) : std::nullopt;
    if (taken > 0) troop.model->Flash(FlashFor(taken / botInfo.GetStartingHealth()));

    botSpecialAbility.ReceivedDamage(taken, hit.fromWhom, hit.isReflectable);
    if (hit.hasDoT) StartRoutine(botInfo.DamageOverTime(hit.DoTAmount, hit.DoTSeconds));
    return taken;
}

float BotController::DamageToTake(const Hit& hit) {
    // The block is tested first, so that it counts the hits on a troop that cannot be hurt too.
    if (!botSpecialAbility.CanReceiveDamage(hit.isReflectable)) return 0;
    if (debug.un_beatable || botInfo.is_tutorial_bot) return 0;
    const float scaled = hit.damage * (hit.isUnscaled ? 1 : gameController.Rules().damagesMultiplier);
    return botSpecialAbility.GetReducedDamage(debug.low_health ? botInfo.health : scaled, hit.fromWhom);
}

void BotController::CheckShouldDie() {
    if (IsDead() || botInfo.health > 0) return;
    DieLogic();
    if (botInfo.clientStats->isAutoDie && botAttack_melee) {
        // Called directly, because `AttackMelee` turns away a troop that is already dead.
        botAttack_melee->Attack();
        botParticles.PlayParticles_OnAttack(GetPos());
    } else {
        botParticles.StopParticles();
        botAudio.StopLocalAudio();
    }
    botSpecialAbility.Died();
}

void BotController::DieLogic() {
    // Set before the signal goes out. If two troops target each other and both have no health, the
    // second one's death calls back into this one's `CheckShouldDie`, which must then return at
    // once.
    botInfo.isDead = true;
    botMovement.EnableAgent(false);
    OnDieEvent();
    troop.shadow->SetActive(false);
    if (closestEnemy) closestEnemy->OnDieEvent.Remove(*this);
    botInfo.StopEverything();
    gameController.BotDied(*this);
    botAudio.PlayAudio(botInfo.clientStats->deathAudioType, GetPos());
    // Comes after `StopEverything`, which ends the troop's running routines and would end the
    // burial too.
    StartRoutine(Bury());
}

void BotController::TargetDied() {
    CheckShouldDie();
    SetTarget(nullptr);
    botSpecialAbility.TargetDied();
}

Routine BotController::Bury() {
    co_await Seconds(kSecondsBeforeBurial);
    while (troop.Position().y > -kGraveDepth) {
        troop.SetPosition(troop.Position() - kUp * (kSinkingSpeed * Time::Delta()));
        co_await NextFrame();
    }
    troop.SetActive(false);
}

}  // namespace muster
