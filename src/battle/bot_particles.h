#pragma once

#include <optional>

#include "state/troop_effects.h"

namespace muster {

class BotController;
class ParticleSystem;

/// Shows a troop's effects. Each of its slots plays a pooled effect or one that the troop carries; an empty slot
/// plays nothing.
class BotParticles {
public:
    explicit BotParticles(BotController& botController);

    void PlayParticles_OnAttack() { PlayAtSpawnPoint(onAttackParticle); }
    void PlayParticles_OnAttack(Vec3 position) { Play(onAttackParticle, position, kNoRotation); }
    /// The ability's effect, unless it played too short a time ago.
    void PlayParticles_OnSA();
    void PlayParticles_OnLanded(Vec3 position);
    void PlayParticles_OnEvent();
    void PlayParticles_OnParticleID(int paricleID);
    /// Stops the first filled slot of: attack, event, landing, ability, number. A pooled effect ends by itself.
    void StopParticles();

private:
    struct CustomParticle {
        const ParticleSlot* slot = nullptr;
        ParticleSystem* particle = nullptr;  ///< Null for a pooled effect.
    };

    /// Whether the ability's effect may play now; if so, its wait begins anew.
    bool CanPlay();
    CustomParticle MakeSlot(const std::optional<ParticleSlot>& slot);
    void PlayAtSpawnPoint(const CustomParticle& custom);
    void Play(const CustomParticle& custom, Vec3 position, Quat rotation);
    static void PlayBotParticle(ParticleSystem& particle, Vec3 position, Quat rotation);
    void PlayPoolParticle(ParticleType type, Vec3 position, Quat rotation);

    BotController& botController;
    CustomParticle onAttackParticle;
    CustomParticle onEventParticle;
    CustomParticle onLandedParticle;
    CustomParticle onSAParticle;
    CustomParticle onParticleIDParticle;
    float lastTimeCanPlay = -9999;
};

}  // namespace muster
