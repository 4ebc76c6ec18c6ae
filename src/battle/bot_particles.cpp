/*
 * Plays a troop's effects from slots that the constructor fills from the effects of the troop's
 * kind. A slot ends up empty, pooled with no particle of its own, or carried, with a particle
 * system on a child of the troop. The event calls pick a slot and a place, and Play hands the
 * effect to the carried system or to the battle's pool.
 */
#include "battle/bot_particles.h"

#include "battle/bot_controller.h"
#include "battle/game_controller.h"
#include "battle/pools.h"
#include "engine/render/particle_system.h"

namespace muster {

BotParticles::BotParticles(BotController& botController) : botController(botController) {
    const TroopEffects& effects = botController.troop.kind.effects;
    onAttackParticle = MakeSlot(effects.onAttackParticle);
    onEventParticle = MakeSlot(effects.onEventParticle);
    onLandedParticle = MakeSlot(effects.onLandedParticle);
    onSAParticle = MakeSlot(effects.onSAParticle);
    onParticleIDParticle = MakeSlot(effects.onParticleIDParticle);
}

void BotParticles::PlayParticles_OnSA() {
    // The slot test must come first: CanPlay reads the slot, and it restarts the wait when it
    // agrees.
    if (onSAParticle.slot && CanPlay()) PlayAtSpawnPoint(onSAParticle);
}

void BotParticles::PlayParticles_OnLanded(Vec3 position) {
    if (!onLandedParticle.slot || onLandedParticle.particle) return;
    Play(onLandedParticle, position + onLandedParticle.slot->offset, kNoRotation);
}

void BotParticles::PlayParticles_OnEvent() {
    if (onEventParticle.particle) onEventParticle.particle->Play();
}

void BotParticles::PlayParticles_OnParticleID(int paricleID) {
    if (paricleID == botController.troop.kind.effects.onParticleID) PlayAtSpawnPoint(onParticleIDParticle);
}

void BotParticles::StopParticles() {
    for (const CustomParticle* custom :
         {&onAttackParticle, &onEventParticle, &onLandedParticle, &onSAParticle, &onParticleIDParticle}) {
        if (custom->particle) custom->particle->Stop();
        if (custom->slot) return;
    }
}

bool BotParticles::CanPlay() {
    // A refused call leaves the wait as it is: with timeBetween at 2 and a play at 10, a call at
    // 11 is refused and one at 12 plays.
    if (Time::Now() - lastTimeCanPlay < onSAParticle.slot->timeBetween) return false;
    lastTimeCanPlay = Time::Now();
    return true;
}

BotParticles::CustomParticle BotParticles::MakeSlot(const std::optional<ParticleSlot>& slot) {
    if (!slot) return {};
    // The result points into the effects of the troop's kind, so those must outlive this object.
    if (slot->poolType != ParticleType::NONE || slot->particle.empty()) return {&*slot};
    GameObject& holder = botController.troop.CreateChild(slot->particle);
    holder.localPosition = slot->particleSpawnTrans.value_or(Vec3(0));
    return {&*slot, &holder.Add<ParticleSystem>(slot->particle)};
}

void BotParticles::PlayAtSpawnPoint(const CustomParticle& custom) {
    if (!custom.slot) return;
    const GameObject& troop = botController.troop;
    // A spawn point is local to the troop, so it becomes a world place at each play. Without one,
    // a carried effect plays wherever its child is, and a pooled one at the troop's position,
    // unrotated.
    if (const std::optional<Vec3>& spawnPoint = custom.slot->particleSpawnTrans) {
        Play(custom, troop.TransformPoint(*spawnPoint), troop.Rotation());
    } else if (custom.particle) {
        custom.particle->Play();
    } else {
        Play(custom, botController.GetPos(), kNoRotation);
    }
}

void BotParticles::Play(const CustomParticle& custom, Vec3 position, Quat rotation) {
    if (custom.particle) {
        PlayBotParticle(*custom.particle, position, rotation);
    } else if (custom.slot) {
        PlayPoolParticle(custom.slot->poolType, position, rotation);
    }
}

void BotParticles::PlayBotParticle(ParticleSystem& particle, Vec3 position, Quat rotation) {
    particle.Object().SetPosition(position);
    particle.Object().SetRotation(rotation);
    particle.Play();
}

void BotParticles::PlayPoolParticle(ParticleType type, Vec3 position, Quat rotation) {
    if (type != ParticleType::NONE) botController.gameController.Pools().particles.at(type).Trigger(position, rotation);
}

}  // namespace muster
