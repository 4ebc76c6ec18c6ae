/*
 * Runs the troop's physics step: settle a death, measure the target, then either hold the attack
 * or choose target, state and movement anew. `closestEnemy`, `distFromEnemy` and `botState` carry
 * the result from one stage to the next, so their order matters. Guards choose between their enemy
 * and their post, while other troops go for the target alone.
 */
#include <limits>

#include "battle/bot_controller.h"
#include "battle/game_controller.h"

// How a troop chooses its target and its state. Every distance here is squared.
namespace muster {
namespace {

/// A guard this near to its point stands still.
constexpr float kAtGuardPoint = 0.1f;
// Infinity fails the range tests against finite limits, and any real distance is nearer.
constexpr float kNoTarget = std::numeric_limits<float>::infinity();

}  // namespace

void BotController::FixedUpdate() {
    FollowDebugSwitches();
    botSiege.Step();
    // Damage only lowers health, so death is settled here, before a troop with none left can take
    // another step.
    if (isPlayingBattle) CheckShouldDie();
    if (isPlayingBattle && !IsDead()) {
        Step();
    } else {
        Halt();
    }
}

void BotController::Halt() {
    const BotState state = IsDead() ? BotState::DEAD : BotState::IDLE;
    if (botState == state) return;
    lastBotState = botState = state;
    botAnimation.Animate();
}

void BotController::Step() {
    CalculateDistFromEnemy();
    if (HoldsAttack()) {
        botMovement.LookAtDir(closestEnemy->GetPos() - GetPos());
    } else {
        RefreshTarget();
        botState = FindBotState();
        Move();
        // Recorded after `Move`, which compares the two states to see whether the pace has
        // changed.
        lastBotState = botState;
    }
    botAnimation.Animate();
}

bool BotController::HoldsAttack() const {
    return botState == BotState::ATTACK && distFromEnemy <= botInfo.attackDist_sqrd;
}

BotController* BotController::Target() const {
    BotController* target = closestEnemy.Get();
    return target && !target->IsDead() ? target : nullptr;
}

void BotController::CalculateDistFromEnemy() {
    const BotController* target = Target();
    // The target's squared radius comes off the squared distance: at distance 5 with a radius of 3
    // this gives 25 - 9 = 16, just within an attack distance of 4.
    distFromEnemy = target ? SqrMagnitude(target->GetPos() - GetPos()) - target->botInfo.extraRadius_sqrd : kNoTarget;
}

bool BotController::IsTargetInAttackRange(bool isMelee) {
    CalculateDistFromEnemy();
    const bool isCloseAttack = isMelee && GetAttackLogic() == AttackLogic::RANGED_AND_MELEE;
    return distFromEnemy <= (isCloseAttack ? botInfo.closeAttackDist_sqrd : botInfo.attackDist_sqrd);
}

void BotController::RefreshTarget() {
    // The timer spares only a troop that has a target; without one it searches at each step that
    // gets here.
    if (closestEnemy && Time::Now() < nextTimeFindTarget) {
        distFromEnemy = SqrMagnitude(closestEnemy->GetPos() - GetPos());
        return;
    }
    nextTimeFindTarget = Time::Now() + gameController.Rules().timeBetweenFindTarget + offsetTimeFindTarget;
    FindTarget();
}

void BotController::FindTarget() {
    const bool hasSpecialSearchType = HasSpecialSearchTargetType();
    const auto isSought = [&](const BotController* bot) {
        return hasSpecialSearchType && bot && bot->IsTroopType(botInfo.GetSearchTroopType());
    };
    BotController* best = closestEnemy.Get();
    bool bestIsSought = isSought(Target());
    // Until a troop of the sought type is found, one at any distance will do.
    const auto searchLimit = [&] { return hasSpecialSearchType && !bestIsSought ? kNoTarget : distFromEnemy; };
    float limit = searchLimit();
    gameController.Bots(!IsBot1()).ForEachNearer(OnGround(GetPos()), limit, [&](BotController& enemy, float distance) {
        // Between two of the same standing the nearer wins; otherwise the sought type wins at any
        // distance. A sought troop at 400 replaces another at 25, and after that an unsought one
        // at 9 is refused.
        const bool isBetter = isSought(&enemy) == bestIsSought ? distance < distFromEnemy : !bestIsSought;
        if (!isBetter || enemy.IsDead()) return;
        best = &enemy;
        bestIsSought = isSought(best);
        distFromEnemy = distance;
        // Must follow the two lines above, since `searchLimit` reads both values.
        limit = searchLimit();
    });
    SetTarget(best);
}

void BotController::SetTarget(BotController* target) {
    // Leaving early keeps the troop from listening twice to the same target. On a real change it
    // leaves the old target's signal before joining the new one's.
    if (closestEnemy == target) return;
    if (closestEnemy) closestEnemy->OnDieEvent.Remove(*this);
    closestEnemy = target;
    if (target) target->OnDieEvent.Add(*this, [this] { TargetDied(); });
}

BotState BotController::FindBotState() const {
    if (botInfo.IsGuard()) return FindGuardState();
    if (!HasClosestEnemy()) return BotState::IDLE;
    if (distFromEnemy <= botInfo.attackDist_sqrd) return BotState::ATTACK;
    return IsStationary() ? BotState::IDLE : PaceFor(distFromEnemy);
}

BotState BotController::FindGuardState() const {
    if (HasClosestEnemy() && distFromEnemy <= botInfo.areaDist_sqrd) {
        return distFromEnemy <= botInfo.attackDist_sqrd ? BotState::ATTACK : PaceFor(distFromEnemy);
    }
    const float distFromArea = CalculateDistFromArea();
    return distFromArea <= kAtGuardPoint ? BotState::IDLE : PaceFor(distFromArea);
}

// With a walking distance of 3 the limit is 9: at 8 the troop walks, at 10 it runs.
BotState BotController::PaceFor(float squaredDistance) const {
    return squaredDistance <= botInfo.walkDist_sqrd ? BotState::WALK : BotState::RUN;
}

void BotController::Move() {
    if (botState != BotState::WALK && botState != BotState::RUN) return botMovement.StopAgent();
    botMovement.StartAgent();
    botMovement.UpdateDestination(Destination(), botInfo.attackDist);
    if (botState == lastBotState) return;
    botMovement.SetSpeed();
    botSpecialAbility.PaceChanged(botState);
}

// A moving guard follows an enemy only while that one is within the area around the guarded point.
// Other troops get here only when walking or running, which `FindBotState` allows only with a
// living target, so the handle is set.
Vec3 BotController::Destination() const {
    return !botInfo.IsGuard() || EnemyInArea() ? closestEnemy->GetPos() : botInfo.areaPos;
}

bool BotController::EnemyInArea() const {
    return HasClosestEnemy() && SqrMagnitude(closestEnemy->GetPos() - botInfo.areaPos) <= botInfo.areaDist_sqrd;
}

}  // namespace muster
