/*
 * Changes a troop's stats, hits and effects according to the one ability named in its botInfo.
 * InitSpecialAbilities applies the opening boosts and must run once, since a second run would add
 * them again. After that the methods for each stage of a hit adjust botInfo, return a changed
 * value or deal a further hit through ReceiveDamage. New speeds are passed on to the movement and
 * the animation by RefreshSpeeds.
 */
#include "battle/bot_special_ability.h"

#include "battle/bot_controller.h"
#include "engine/render/particle_system.h"

namespace muster {
namespace {

using enum SpecialAbility;

/// How many more particles a second each step of charge adds to the first charge effect, and to the others.
constexpr float kFirstChargeRate = 5;
constexpr float kOtherChargeRate = 10;

}  // namespace

void BotSpecialAbility::InitSpecialAbilities() {
    if (Is(HEALTH_INCREASE)) {
        botController.botInfo.health += Values().healthIncrease;
    } else if (Is(MOBILITY)) {
        botController.botInfo.BoostSpeeds(Values().mobilitySpeedBoost);
        RefreshSpeeds();
    } else if (Is(FIRST_BOOST_ATTACK_MOVEMENT)) {
        Boost(Values().firstDamageBoost, Values().firstSpeedBoost);
    } else if (Is(DAMAGE_INCREASE)) {
        for (const std::string& effect : botController.troop.kind.effects.chargeParticles) {
            chargeParticles.push_back(&botController.troop.Add<ParticleSystem>(effect, true));
        }
        ShowNoCharge();
    }
}

bool BotSpecialAbility::CanReceiveDamage(bool isBlockable) {
    // The count moves only for this ability and a blockable hit. With damagesBlockCounter at 3,
    // two hits pass, the third is blocked and the count starts again.
    if (!Is(DAMAGE_BLOCK) || !isBlockable || ++damagesBlockIndex != Values().damagesBlockCounter) return true;
    botController.botParticles.PlayParticles_OnSA();
    damagesBlockIndex = 0;
    return false;
}

float BotSpecialAbility::GetReducedDamage(float damage, const BotController* attacker) {
    if (Is(DAMAGE_REDUCE)) {
        botController.botParticles.PlayParticles_OnSA();
        // The percentages are fractions: 0.25 turns 40 damage into 30.
        return (1 - Values().damageReducePercent) * damage;
    }
    return Counters(attacker) ? (1 - Values().counterTroopDamageReducePerc) * damage : damage;
}

void BotSpecialAbility::ReceivedDamage(float damageTaken, BotController* attacker, bool isReflectable) {
    if (Is(DAMAGE_REFLECT) && isReflectable && attacker) {
        // The return hit leaves isReflectable at its default. Were it reflectable, two troops with
        // this ability could answer each other's hits back and forth.
        attacker->ReceiveDamage({.damage = Values().damageReflectPercent * damageTaken, .fromWhom = &botController});
        botController.botParticles.PlayParticles_OnSA();
    } else if (Is(FRENZY) && !frenzyEnabled &&
               botController.GetRemainingHealthPercent() <=
                   botController.botInfo.serverBaseStats->frenzyHealthPercent) {
        // Set before Boost refreshes the animation speeds, because both animation boosts go by
        // this flag. It is not cleared again, so later healing neither ends nor repeats the
        // frenzy.
        frenzyEnabled = true;
        Boost(Values().frenzyDamageBoost, Values().frenzySpeedBoost);
    }
}

void BotSpecialAbility::AttackPreLanded(BotController& target) {
    if (Counters(&target)) {
        target.ReceiveDamage(
            {.damage = Values().counterTroopDamageBoost, .fromWhom = &botController, .isReflectable = true});
    } else if (Is(DAMAGE_INCREASE)) {
        BuildCharge(target);
    }
}

void BotSpecialAbility::DealtDamage(float damageDealt, BotController& target) {
    if (Is(FIRST_BOOST_ATTACK_MOVEMENT) && !firstAttackGiven) {
        EndFirstBoost();
    } else if (Is(COUNTER_HEALTH)) {
        // The share is of the health left after the hit: at 0.1, a target with 200 left takes 20
        // more.
        const float damage = Values().counterHealthDamagePerc * target.GetRemainingHealth();
        target.ReceiveDamage({.damage = damage, .fromWhom = &botController});
    } else if (Is(LIFE_STEAL)) {
        StealLife(damageDealt);
    }
}

void BotSpecialAbility::PaceChanged(BotState pace) {
    if (!Is(MOBILITY)) return;
    if (pace == BotState::RUN) {
        botController.botParticles.PlayParticles_OnSA();
    } else {
        botController.botParticles.StopParticles();
    }
}

float BotSpecialAbility::AttackAnimBoost() const {
    if (frenzyEnabled) return Values().frenzyAttackSpeedAnimMultBoost;
    return Is(MOBILITY) ? Values().mobilityAttackSpeedAnimMultBoost : 0;
}

float BotSpecialAbility::MovementAnimBoost() const {
    if (frenzyEnabled) return Values().frenzyMovementAnimMultBoost;
    if (Is(FIRST_BOOST_ATTACK_MOVEMENT) && !firstAttackGiven) return Values().firstMovementAnimMultBoost;
    return Is(MOBILITY) ? Values().mobilityMovementAnimMultBoost : 0;
}

bool BotSpecialAbility::Is(SpecialAbility ability) const {
    return botController.botInfo.usableSpecialAbility == ability;
}

const ServerLevelStats& BotSpecialAbility::Values() const {
    return *botController.botInfo.serverLevelStats;
}

bool BotSpecialAbility::Counters(const BotController* other) const {
    return Is(COUNTER_TROOP) && other && other->IsTroopType(botController.botInfo.serverBaseStats->counterTroopType);
}

void BotSpecialAbility::Boost(float damageBoost, float speedBoost) {
    botController.botInfo.damageBoost += damageBoost;
    botController.botInfo.BoostSpeeds(speedBoost);
    botController.botParticles.PlayParticles_OnSA();
    RefreshSpeeds();
}

void BotSpecialAbility::EndFirstBoost() {
    // The flag goes first because MovementAnimBoost reads it. The damage boost is taken back by
    // the amount added, while the speeds are reset as a whole.
    firstAttackGiven = true;
    botController.botInfo.damageBoost -= Values().firstDamageBoost;
    botController.botInfo.ResetSpeeds();
    botController.botParticles.StopParticles();
    RefreshSpeeds();
}

void BotSpecialAbility::RefreshSpeeds() {
    botController.botMovement.SetSpeed();
    botController.botAnimation.InitializeSpeedMutlipliers();
}

void BotSpecialAbility::BuildCharge(BotController& target) {
    float& damageBoost = botController.botInfo.damageBoost;
    // A change of target drops the whole charge. The limit is tested before the step is added:
    // with a step of 5 and a maximum of 12, hits on one target carry 0, 5, 10, 15 and then stay at
    // 15.
    if (lastTarget != &target) {
        lastTarget = &target;
        damageBoost = 0;
        ShowNoCharge();
    } else if (damageBoost < Values().maxDamageIncreaseAmount) {
        damageBoost += Values().damageIncreaseAmount;
        for (ParticleSystem* particle : chargeParticles) {
            const float step = particle == chargeParticles.front() ? kFirstChargeRate : kOtherChargeRate;
            particle->SetEmissionRate(particle->EmissionRate() + step);
        }
    }
}

void BotSpecialAbility::ShowNoCharge() {
    // This touches only the effects; damageBoost stays until BuildCharge sees another target.
    // Without the charge ability the list is empty and nothing happens.
    for (ParticleSystem* particle : chargeParticles) particle->SetEmissionRate(0);
}

void BotSpecialAbility::StealLife(float damageDealt) {
    BotInfo& info = botController.botInfo;
    // At full health nothing is gained and no effect shows. Otherwise the gain is capped: at 95 of
    // 100, stealing 0.5 of 20 damage ends at 100, not 105.
    if (info.health >= info.GetStartingHealth()) return;
    info.health = std::min(info.health + Values().lifeStealPercent * damageDealt, info.GetStartingHealth());
    botController.botParticles.PlayParticles_OnSA();
}

}  // namespace muster
