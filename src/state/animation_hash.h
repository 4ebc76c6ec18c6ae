/*
 * Names the animator parameters as hashes computed at compile time, so callers pass a ready
 * constant rather than text. A hash stands for the exact spelling of its string, so a parameter
 * renamed in an animator needs the same change here.
 */
#pragma once

#include "engine/anim/name_hash.h"

namespace muster {

/// The parameters of the troops' animators.
struct AnimationHash {
    static constexpr NameHash DIE = HashName("Die");
    static constexpr NameHash DIE_RAGDOLL = HashName("DieRagdoll");
    // The parameter is called "Run", unlike the constant.
    static constexpr NameHash MOVE = HashName("Run");
    static constexpr NameHash ATTACK = HashName("Attack");
    static constexpr NameHash SPEED = HashName("Speed");
    static constexpr NameHash SPECIAL_ATTACK_ID = HashName("SpecialAttackID");
    static constexpr NameHash RANDOM_ATTACK_ID = HashName("RandomAttackID");
    static constexpr NameHash RANDOM_RAGDOLL_DEATH_ID = HashName("RandomRagdollDeathID");
    static constexpr NameHash ATTACK_SPEED = HashName("AttackSpeedMultiplier");
    static constexpr NameHash MOVEMENT_SPEED = HashName("MovementSpeedMultiplier");
};

}  // namespace muster
