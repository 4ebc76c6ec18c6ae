/*
 * Fills a troop's numbers from the shared stats, squaring the ranges once so that they can be
 * compared with squared distances. It also runs damage over time as a routine that holds a
 * `BleedEffect`, so the effect ends with the routine.
 */
#include "battle/bot_info.h"

#include "battle/bot_controller.h"
#include "battle/game_controller.h"
#include "battle/pools.h"
#include "engine/core/log.h"

namespace muster {
namespace {

float Squared(float value) {
    return value * value;
}

}  // namespace

/// Shows the troop bleeding for as long as any of these lives.
class BotInfo::BleedEffect {
public:
    // Overlapping effects share one particle through `dot_stack`: the first shows it, and only the
    // last to end gives it back to the pool.
    explicit BleedEffect(BotInfo& info) : info(info), pool(info.botController.gameController.Pools().bleed) {
        if (info.dot_stack++ > 0) return;
        const ClientStats& client = *info.clientStats;
        info.bleedParticle = &pool.Trigger(info.botController.troop, client.bleedPosition, client.bleedScale);
    }

    BleedEffect(const BleedEffect&) = delete;
    BleedEffect& operator=(const BleedEffect&) = delete;

    ~BleedEffect() {
        if (--info.dot_stack == 0) pool.ResetParticle(*std::exchange(info.bleedParticle, nullptr));
    }

private:
    BotInfo& info;
    BleedParticlePoolManager& pool;
};

void BotInfo::SetupStats(const ArmyStats& stats, int troopLevel, bool isPlayers) {
    if (troopLevel < 1) LogInfo("WTF LEVEL IS {}! SETTING IT TO 0", troopLevel - 1L);
    // Levels 1, 0 and -5 all become index 0.
    level = std::max(troopLevel, 1) - 1;
    isBot1 = isPlayers;
    clientStats = &stats.clientStats;
    serverBaseStats = &stats.serverBaseStats;
    serverLevelStats = &stats.serverLevelsStats.at(level);
    attackSequence = &stats.AttackSequenceAt(level);
    usableSpecialAbility = stats.AbilityAt(level);

    health = serverLevelStats->_health;
    extraRadius_sqrd = Squared(clientStats->_extraRadius);
    closeAttackDist_sqrd = Squared(serverBaseStats->_rangedMeleeAttackDist);
    attackDist = serverBaseStats->_attackDist;
    attackDist_sqrd = Squared(attackDist);
    walkDist_sqrd = Squared(serverBaseStats->_walkDist);
    areaDist_sqrd = Squared(serverBaseStats->_areaDist);
    // A guard's post is where the troop stands at this moment, so it must be in place beforehand.
    areaPos = botController.GetPos();
    ResetSpeeds();
}

TroopType BotInfo::GetSearchTroopType() const {
    const TroopType specific = clientStats->searchSpecificTroopType;
    return specific == TroopType::DEFAULT ? clientStats->searchTroopType : specific;
}

void BotInfo::BoostSpeeds(float boost) {
    // Avoids a division by zero. `speed` is raised last because the other two divide by its old
    // value: speed 4, walking 2 and a boost of 2 give walking 3 and speed 6.
    if (speed == 0) return;
    walkSpeed += walkSpeed * boost / speed;
    rotateSpeed += rotateSpeed * boost / speed;
    speed += boost;
}

void BotInfo::ResetSpeeds() {
    speed = clientStats->_speed;
    walkSpeed = clientStats->_walkSpeed;
    rotateSpeed = clientStats->_rotateSpeed;
}

Routine BotInfo::DamageOverTime(float amount, int ticks) {
    const BleedEffect bleeding(*this);
    for (int tick = 0; tick < ticks; ++tick) {
        co_await Seconds(1);
        if (!botController.IsFighting()) co_return;
        // This hit carries no damage over time of its own, so it starts no further routine. Each
        // tick comes after its wait: 3 ticks hit after 1, 2 and 3 seconds.
        botController.ReceiveDamage({.damage = amount});
    }
}

void BotInfo::StopEverything() {
    botController.StopAllRoutines();
}

}  // namespace muster
