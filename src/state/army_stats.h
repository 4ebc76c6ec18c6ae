#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/core/math.h"
#include "state/battle_enums.h"

namespace muster {

/// The level index (level - 1) from which a troop uses its special ability.
inline constexpr int kSpecialAbilityLevelIndex = 5;

/// What blows and shots have in common. How much they deal depends on the level: see `ServerLevelStats`.
struct AttackInfo {
    float sphereRadius = 1;
    bool hasDOT = false;
    int DOTSeconds = 0;
    AudioType specialAudio = AudioType::NONE;
    bool hasLocalAudio = false;  ///< The clip plays the troop's own looped sound instead.
    int specialAnimID = 0;       ///< Chooses the attack clip.
    bool isBigHit = false;       ///< May throw the troop it kills.
    bool isReflectable = true;   ///< Can be blocked and reflected.
};
BOOST_DESCRIBE_STRUCT(AttackInfo, (),
                      (sphereRadius, hasDOT, DOTSeconds, specialAudio, hasLocalAudio, specialAnimID, isBigHit,
                       isReflectable))

/// One blow of a kind. Offsets are in the troop's own axes.
struct AttackInfo_Melee : AttackInfo {
    AttackType botAttackType = AttackType::DEFAULT;
    Vec3 sphereCenterOffset{0};
    int coneAngle = 0;
    float coneRadius = 1;
    float hemisphereRadius = 1;  ///< Within this, a cone covers the whole front.
    Vec3 coneCenterOffset{0};

    /// The cosine that a direction must exceed to lie in the cone. It is linear in the angle: 90 gives 0.5.
    float ConeAngleToDot() const { return 1 - static_cast<float>(coneAngle) / 180; }
};
BOOST_DESCRIBE_STRUCT(AttackInfo_Melee, (AttackInfo),
                      (botAttackType, sphereCenterOffset, coneAngle, coneRadius, hemisphereRadius, coneCenterOffset))

/// One shot of a kind.
struct AttackInfo_Ranged : AttackInfo {
    AttackType attackType = AttackType::DEFAULT;
    float maxY = 0;  ///< The height of the arc at full range.
    float speed = 0;
    ProjectileType projectileType = ProjectileType::ARCHER_ARROW;
    Vec3 projectileStartPos{0};
};
BOOST_DESCRIBE_STRUCT(AttackInfo_Ranged, (AttackInfo), (attackType, maxY, speed, projectileType, projectileStartPos))

/// How a kind moves and fights, at every level.
struct ClientStats {
    float _attackSpeed = 0;     ///< Seconds between two attacks.
    int agentLowPriority = 0;   ///< Avoidance priority on the move: the lower gives way.
    int agentHighPriority = 0;  ///< Avoidance priority while standing.
    float _speed = 2;           ///< 0 makes the troop stationary.
    float _walkSpeed = 1;
    float _rotateSpeed = 0.1f;  ///< The share of the remaining turn that one physics step takes.
    AudioType audioType = AudioType::NONE;
    AudioType deathAudioType = AudioType::NONE;
    float _extraRadius = 0;  ///< The radius of the body.
    bool isAutoDie = false;  ///< Destroys itself with its blow.
    float movementSpeedMultiplier = 1;
    float attackSpeedMultiplier = 1;  ///< Follows from `_attackSpeed`.
    std::vector<AttackInfo_Melee> attackInfo_Melee;
    std::vector<AttackInfo_Ranged> attackInfo_Ranged;
    std::vector<int> attackSequence;  ///< Indices into the attack lists, played in order and repeated.
    SpecialAbility specialAbility = SpecialAbility::NONE;
    std::vector<int> attackSequence_SpecialAbility;
    TroopType troopType = TroopType::DEFAULT;
    TroopType specificTroopType = TroopType::DEFAULT;
    TroopType searchTroopType = TroopType::DEFAULT;
    TroopType searchSpecificTroopType = TroopType::DEFAULT;
    bool hasRagdollDeath = true;
    bool hasRagdollDeathRotation = true;
    Vec3 bleedPosition{0, 1, 0};
    Vec3 bleedScale{1};
};
BOOST_DESCRIBE_STRUCT(ClientStats, (),
                      (_attackSpeed, agentLowPriority, agentHighPriority, _speed, _walkSpeed, _rotateSpeed, audioType,
                       deathAudioType, _extraRadius, isAutoDie, movementSpeedMultiplier, attackInfo_Melee,
                       attackInfo_Ranged, attackSequence, specialAbility, attackSequence_SpecialAbility, troopType,
                       specificTroopType, searchTroopType, searchSpecificTroopType, hasRagdollDeath,
                       hasRagdollDeathRotation, bleedPosition, bleedScale))

/// A kind's distances and thresholds, the same at every level.
struct ServerBaseStats {
    float _attackDist = 1.5f;
    float _walkDist = 2.5f;
    float _rangedMeleeAttackDist = 0;  ///< Within this, a troop that also shoots strikes instead.
    float _areaDist = 0;               ///< Above 0, the troop guards this far around its place.
    float frenzyHealthPercent = 0;
    TroopType counterTroopType = TroopType::DEFAULT;
};
BOOST_DESCRIBE_STRUCT(ServerBaseStats, (),
                      (_attackDist, _walkDist, _rangedMeleeAttackDist, _areaDist, frenzyHealthPercent,
                       counterTroopType))

/// A kind's numbers at one level. Percentages are fractions of 1.
struct ServerLevelStats {
    int armyCount = 0;  ///< How many copies may be placed.
    float _health = 100;
    std::vector<float> damage;  ///< By attack index.
    float damageIncreaseAmount = 0;
    float maxDamageIncreaseAmount = 0;
    float damageReflectPercent = 0;
    float lifeStealPercent = 0;
    float firstDamageBoost = 0;
    float firstSpeedBoost = 0;
    float firstMovementAnimMultBoost = 0;
    int damagesBlockCounter = 0;
    float damageReducePercent = 0;
    float mobilitySpeedBoost = 0;
    float mobilityMovementAnimMultBoost = 0;
    float mobilityAttackSpeedAnimMultBoost = 0;
    float frenzyDamageBoost = 0;
    float frenzySpeedBoost = 0;
    float frenzyMovementAnimMultBoost = 0;
    float frenzyAttackSpeedAnimMultBoost = 0;
    std::vector<float> DOTAmount;  ///< Per tick, by attack index; empty when no attack deals any.
    float counterTroopDamageBoost = 0;
    float counterTroopDamageReducePerc = 0;
    float counterHealthDamagePerc = 0;
    float healthIncrease = 0;
};
BOOST_DESCRIBE_STRUCT(ServerLevelStats, (),
                      (armyCount, _health, damage, damageIncreaseAmount, maxDamageIncreaseAmount, damageReflectPercent,
                       lifeStealPercent, firstDamageBoost, firstSpeedBoost, firstMovementAnimMultBoost,
                       damagesBlockCounter, damageReducePercent, mobilitySpeedBoost, mobilityMovementAnimMultBoost,
                       mobilityAttackSpeedAnimMultBoost, frenzyDamageBoost, frenzySpeedBoost,
                       frenzyMovementAnimMultBoost, frenzyAttackSpeedAnimMultBoost, DOTAmount, counterTroopDamageBoost,
                       counterTroopDamageReducePerc, counterHealthDamagePerc, healthIncrease))

/// All of a kind's battle numbers, shared by its troops. Every `level` here is a level index: level - 1.
struct ArmyStats {
    ClientStats clientStats;
    ServerBaseStats serverBaseStats;
    std::vector<ServerLevelStats> serverLevelsStats;

    /// The kind's special ability, or `NONE` while the level is too low for it.
    SpecialAbility AbilityAt(int level) const;
    /// The attack sequence that a troop of this level plays.
    const std::vector<int>& AttackSequenceAt(int level) const;

    float GetHealth_Display(int level) const;
    float GetDamage_Display(int level) const;
    /// Seconds between two attacks.
    float GetAttackSpeed_Display(int level) const;
    float GetMovementSpeed_Display(int level) const;
    float GetDPS_Display(int level) const;
};

}  // namespace muster
