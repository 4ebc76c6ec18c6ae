#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "state/battle_enums.h"

namespace muster {

/// One effect slot of a kind: a pooled effect, or one that each troop carries itself.
struct ParticleSlot {
    ParticleType poolType = ParticleType::NONE;
    std::string particle;                    ///< The troop's own effect, used when `poolType` is `NONE`.
    std::optional<Vec3> particleSpawnTrans;  ///< Where it plays, in the troop's own axes and facing its way.
    Vec3 offset{0};                          ///< Added to a landing point.
    float timeBetween = 0;                   ///< The shortest time between two plays of the ability slot.
};
BOOST_DESCRIBE_STRUCT(ParticleSlot, (), (poolType, particle, particleSpawnTrans, offset, timeBetween))

/// The effects and the looped sound that the troops of a kind carry.
struct TroopEffects {
    std::optional<ParticleSlot> onAttackParticle;
    std::optional<ParticleSlot> onSAParticle;
    std::optional<ParticleSlot> onLandedParticle;
    std::optional<ParticleSlot> onEventParticle;
    std::optional<ParticleSlot> onParticleIDParticle;
    int onParticleID = 0;                      ///< The number by which a clip's event asks for `onParticleIDParticle`.
    std::vector<std::string> chargeParticles;  ///< The three effects that show the charge of `DAMAGE_INCREASE`.
    std::string localAudio;
};
BOOST_DESCRIBE_STRUCT(TroopEffects, (),
                      (onAttackParticle, onSAParticle, onLandedParticle, onEventParticle, onParticleIDParticle,
                       onParticleID, chargeParticles, localAudio))

}  // namespace muster
