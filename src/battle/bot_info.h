#pragma once

#include "engine/scene/routine.h"
#include "state/army_stats.h"

namespace muster {

class BotController;
class ParticleSystem;

/// One troop's own numbers in a battle, and the damage over time that it is taking.
class BotInfo {
public:
    explicit BotInfo(BotController& botController) : botController(botController) {}

    /// Takes the numbers of a level, counted from 1. `stats` must outlive the troop.
    void SetupStats(const ArmyStats& stats, int troopLevel, bool isPlayers);

    /// The level index: level - 1.
    int GetLevel() const { return level; }
    float GetStartingHealth() const { return serverLevelStats->_health; }
    bool IsGuard() const { return areaDist_sqrd > 0; }
    /// The type of troop that it prefers as a target; `DEFAULT` for none.
    TroopType GetSearchTroopType() const;

    /// Raises the run speed by `boost`, and the walking and turning speeds in step. A stationary troop stays so.
    void BoostSpeeds(float boost);
    void ResetSpeeds();

    /// Deals `amount` once a second until the ticks run out or the battle stops.
    Routine DamageOverTime(float amount, int ticks);
    /// Ends all damage over time.
    void StopEverything();

    float health = 0;
    bool isDead = false;
    bool isBot1 = true;            ///< It fights for the player.
    bool is_tutorial_bot = false;  ///< It takes no damage.
    float extraRadius_sqrd = 0;
    float closeAttackDist_sqrd = 0;
    float attackDist = 0;
    float attackDist_sqrd = 0;
    float walkDist_sqrd = 0;
    float areaDist_sqrd = 0;
    float speed = 2;
    float walkSpeed = 1;
    float rotateSpeed = 1;
    float damageBoost = 0;  ///< Added to every hit that it deals.
    Vec3 areaPos{0};        ///< The point that a guard returns to.

    const ClientStats* clientStats = nullptr;
    const ServerBaseStats* serverBaseStats = nullptr;
    const ServerLevelStats* serverLevelStats = nullptr;
    const std::vector<int>* attackSequence = nullptr;
    SpecialAbility usableSpecialAbility = SpecialAbility::NONE;

private:
    class BleedEffect;

    BotController& botController;
    int level = 0;
    int dot_stack = 0;
    ParticleSystem* bleedParticle = nullptr;
};

}  // namespace muster
