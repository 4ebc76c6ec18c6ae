#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "state/battle_enums.h"

namespace muster {

class BotController;
class ParticleSystem;
struct ServerLevelStats;

/// Applies a troop's special ability, which it has from its sixth level on, at fixed points of the fight.
class BotSpecialAbility {
public:
    explicit BotSpecialAbility(BotController& botController) : botController(botController) {}

    void InitSpecialAbilities();

    /// False when the hit is blocked. Every blockable hit counts toward the next block.
    bool CanReceiveDamage(bool isBlockable);
    /// `attacker` may be null, here and below.
    float GetReducedDamage(float damage, const BotController* attacker);
    void ReceivedDamage(float damageTaken, BotController* attacker, bool isReflectable);

    /// Before one of the troop's single-target hits, and after one that did damage.
    void AttackPreLanded(BotController& target);
    void DealtDamage(float damageDealt, BotController& target);

    /// The troop has begun to walk or to run.
    void PaceChanged(BotState pace);
    void Died() { ShowNoCharge(); }
    void TargetDied() { ShowNoCharge(); }

    /// What the ability now adds to the animator's speed factors.
    float AttackAnimBoost() const;
    float MovementAnimBoost() const;

private:
    bool Is(SpecialAbility ability) const;
    const ServerLevelStats& Values() const;
    bool Counters(const BotController* other) const;

    /// Starts the boost of a charge or of a frenzy.
    void Boost(float damageBoost, float speedBoost);
    void EndFirstBoost();
    void RefreshSpeeds();
    void BuildCharge(BotController& target);
    void ShowNoCharge();
    void StealLife(float damageDealt);

    BotController& botController;
    Handle<BotController> lastTarget;
    std::vector<ParticleSystem*> chargeParticles;
    int damagesBlockIndex = 0;
    bool firstAttackGiven = false;
    bool frenzyEnabled = false;
};

}  // namespace muster
