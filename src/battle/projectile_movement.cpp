/*
 * Carries one shot from the shooter to its target and reports the landing. Init turns the
 * projectile and starts Move, which advances it once per frame, calls Land at the end and then
 * deactivates the object, and that frees it for its pool.
 */
#include "battle/projectile_movement.h"

#include "battle/bot_controller.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"

namespace muster {
namespace {

/// A target this near gets a flat shot.
constexpr float kFlatShotDistance = 3;
/// A flight ends this far short of its target.
constexpr float kLandingGap = 0.5f;

}  // namespace

void ProjectileMovement::Awake() {
    meshRenderer = &Object().Add<ModelRenderer>(AssetName(type));
    meshRenderer->castsShadow = false;
    for (const auto& name : item.particleToDisable) particleToDisable.push_back(&Object().Add<ParticleSystem>(name));
    for (const auto& name : item.particleToStopEmit) particleToStopEmit.push_back(&Object().Add<ParticleSystem>(name));
}

void ProjectileMovement::Init(const Flight& flight) {
    // With no target left, hiding the object hands it straight back to the pool.
    if (!flight.targetEnemy) return Object().SetActive(false);
    Object().SetRotation(LookRotation(flight.targetEnemy->GetPos() - Object().Position()));
    Restart(move, Move(flight));
}

void ProjectileMovement::ResetEverything() {
    ShowBody(true);
}

// Takes the flight by value, because the routine lives on after the caller's object is gone.
Routine ProjectileMovement::Move(Flight flight) {
    const Vec3 startPos = Object().Position();
    Vec3 targetPos = flight.targetEnemy->GetPos();
    // Scales the arc by distance: with an attackDist of 10, a target 8 away gives (8 - 3) / 10,
    // half of maxY. At 3 or less the shot is flat.
    const float reach = (glm::distance(startPos, targetPos) - kFlatShotDistance) / flight.attackDist;
    const float usableMaxY = std::max(flight.maxY, 0.0f) * Clamp01(reach);

    Vec3 nextPos = startPos;
    for (float t = 0, distanceCovered = 0;;) {
        // If the target disappears in flight, the shot goes on to the last place it was seen.
        if (flight.targetEnemy) targetPos = flight.targetEnemy->GetPos();
        const float nextStep = flight.speed * Time::Delta();
        const Vec3 prevPos = nextPos;
        const Vec3 onGround{prevPos.x, 0, prevPos.z};
        nextPos = onGround + Normalized(targetPos - onGround) * nextStep;
        // The step is taken along the ground and the height set separately: 4 * (t - t * t) is 0
        // at both ends and 1 halfway.
        nextPos.y = startPos.y + usableMaxY * 4 * (t - t * t);

        // Draws the previous point, not the next one, so the first frame shows the start and the
        // turn can look one step ahead.
        Object().SetPosition(prevPos);
        Object().SetRotation(Slerp(Object().Rotation(), LookRotation(nextPos - prevPos), item.smooth * Time::Delta()));

        distanceCovered += nextStep;
        // Recomputed as the target moves. From 10.5 away the flight is 10 long; a target closer
        // than the gap makes t negative and lands the shot at once.
        t = distanceCovered / (glm::distance(startPos, targetPos) - kLandingGap);
        // A NaN, where the target stands just at the landing gap, ends the flight too.
        const bool inFlight = t > 0 && t <= 1;
        if (!inFlight) break;
        co_await NextFrame();
    }

    Land(flight, targetPos);
    if (item.delayDisable) {
        // The object stays active while its remaining particles play out, which also keeps the
        // pool from reusing it.
        ShowBody(false);
        co_await Seconds(item.delayTime);
    }
    Object().SetActive(false);
}

void ProjectileMovement::Land(const Flight& flight, Vec3 targetPos) {
    // Without its shooter, a shot lands with no effect.
    if (!flight.shooter) return;
    flight.shooter->botAttack_ranged->RangedAttackLanded(flight.attackIndex, flight.targetEnemy.Get(), targetPos);
    flight.shooter->botAttack_ranged->ProjectilePlayAudio(item.audioType, Object().Position());
}

void ProjectileMovement::ShowBody(bool shown) {
    meshRenderer->SetEnabled(shown);
    for (ParticleSystem* particle : particleToDisable) shown ? particle->Play() : particle->Clear();
    for (ParticleSystem* particle : particleToStopEmit) shown ? particle->Play() : particle->Stop();
}

}  // namespace muster
