/*
 * Works out the figures shown for a troop at a level. The special ability and its attack sequence
 * count from kSpecialAbilityLevelIndex on; below it the plain figures hold. The level is an index
 * into serverLevelsStats, and one outside it throws where that list is read.
 */
#include "state/army_stats.h"

#include <algorithm>

namespace muster {

SpecialAbility ArmyStats::AbilityAt(int level) const {
    return level >= kSpecialAbilityLevelIndex ? clientStats.specialAbility : SpecialAbility::NONE;
}

const std::vector<int>& ArmyStats::AttackSequenceAt(int level) const {
    const std::vector<int>& special = clientStats.attackSequence_SpecialAbility;
    // A kind without a special sequence keeps its normal one at high levels too.
    return level >= kSpecialAbilityLevelIndex && !special.empty() ? special : clientStats.attackSequence;
}

float ArmyStats::GetHealth_Display(int level) const {
    const ServerLevelStats& entry = serverLevelsStats.at(level);
    return entry._health + (AbilityAt(level) == SpecialAbility::HEALTH_INCREASE ? entry.healthIncrease : 0);
}

float ArmyStats::GetDamage_Display(int level) const {
    const std::vector<int>& sequence = AttackSequenceAt(level);
    const int position = sequence.size() > 1 ? std::ranges::min(sequence) : 0;
    return serverLevelsStats.at(level).damage.at(sequence.at(position));
}

float ArmyStats::GetAttackSpeed_Display(int level) const {
    if (AbilityAt(level) != SpecialAbility::MOBILITY) return clientStats._attackSpeed;
    const float boost = serverLevelsStats.at(level).mobilityAttackSpeedAnimMultBoost;
    // Attack speed is the time per attack, as GetDPS_Display divides by it, so a boost makes it
    // smaller: 2.5 with boost 0.5 and multiplier 2 gives 2.5 / 1.25 = 2.
    return clientStats._attackSpeed / (boost / clientStats.attackSpeedMultiplier + 1);
}

float ArmyStats::GetMovementSpeed_Display(int level) const {
    const float boost = serverLevelsStats.at(level).mobilitySpeedBoost;
    return clientStats._speed + (AbilityAt(level) == SpecialAbility::MOBILITY ? boost : 0);
}

float ArmyStats::GetDPS_Display(int level) const {
    const float attackSpeed = GetAttackSpeed_Display(level);
    return attackSpeed == 0 ? 0 : GetDamage_Display(level) / attackSpeed;
}

}  // namespace muster
