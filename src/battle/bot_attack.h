#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "state/army_stats.h"

namespace muster {

class BotController;

/// What a troop's blows and shots share: a place in the attack sequence, and the dealing of damage.
class BotAttack {
public:
    explicit BotAttack(BotController& botController) : botController(botController) {}

protected:
    /// One attack as it lands.
    struct Landing {
        const AttackInfo& attack;
        int attackIndex;
        Vec3 damageCenter;
    };

    int AttackIndex() const;
    void NextAttackSequence();

    /// Hits one troop. Only such hits set off the abilities that act before and after a hit.
    void HitTarget(BotController* target, const Landing& landing);
    /// Hits each enemy within `radius` of `point` whose position `isInside`, if that is given.
    void HitArea(Vec3 point, float radius, const Landing& landing, const std::function<bool(Vec3)>& isInside = {});

    /// A point of the troop's own space, in the world.
    Vec3 WorldPoint(Vec3 local) const;
    /// `point`, moved `distance` toward the troop.
    Vec3 TowardAttacker(Vec3 point, float distance) const;

    BotController& botController;

private:
    float GiveDamage(BotController& target, const Landing& landing);

    int sequenceIndex = 0;
};

/// Resolves a troop's blows: on its target, on a sphere or on a cone.
class BotAttack_Melee : public BotAttack {
public:
    using BotAttack::BotAttack;

    const AttackInfo_Melee& NextAttack() const;
    /// Fixes the target of the blow that is being wound up.
    void StartAttackMelee();
    void Attack();

private:
    /// Returns whether the blow was carried out.
    bool Strike(const AttackInfo_Melee& attack);
    void StrikeCone(const AttackInfo_Melee& attack);

    Handle<BotController> lastTargetedEnemy;
};

/// Launches a troop's projectiles, and resolves them when they land.
class BotAttack_Ranged : public BotAttack {
public:
    using BotAttack::BotAttack;

    const AttackInfo_Ranged& NextAttack() const;
    void Attack();
    /// Shows the projectile in the troop's hand again.
    void Reload();
    /// `target` is null when it is gone.
    void RangedAttackLanded(int attackIndex, BotController* target, Vec3 landingPoint);
    void ProjectilePlayAudio(AudioType type, Vec3 position);
};

}  // namespace muster
