/*
 * Drives a troop's walk to one place, a step at a time. GoToDestination resets the flags and
 * reports the start; each step then looks for a stall, tests for arrival, and either ends the walk
 * or moves on. Arrival is reported once per walk, and after it the steps only turn the troop to
 * face along x.
 */
#include "battle/bot_siege.h"

#include "battle/bot_controller.h"
#include "battle/game_controller.h"

namespace muster {
namespace {

/// A troop that has been faster than this and no longer is counts as stuck.
constexpr float velovityLim = 0.5f;
constexpr float kArrivedDistanceSquared = 0.1f;
constexpr float kLongestWalkSeconds = 30;

}  // namespace

BotSiege::BotSiege(BotController& botController)
    : botController(botController),
      obstacle(botController.troop, botController.troop.kind.stats.clientStats._extraRadius) {}

void BotSiege::GoToDestination(Vec3 destination) {
    destPos = destination;
    lastDistance = glm::distance(botController.GetPos(), destination);
    startMovingTime = Time::Now();
    playBotSiege = true;
    destReached = isBroken = hadVelocity = false;

    DisableObstacle();
    BotMovement& movement = botController.botMovement;
    // EnableAgent(true) leaves the agent stopped, so StartAgent has to follow it. The speed stays
    // 0 until the first Walk sets it.
    movement.EnableAgent(true);
    movement.StartAgent();
    movement.UpdateDestination(destination, 0);
    movement.agent.Orders().speed = 0;
    botController.gameController.SiegeBotReachingDest(botController.IsBot1());
}

void BotSiege::StopPlayingSiege() {
    playBotSiege = false;
    botController.botMovement.StopAgent();
    botController.botAnimation.Show(BotState::IDLE);
}

void BotSiege::StepWalkIn() {
    if (destReached) return botController.botMovement.LookAtDir(botController.IsBot1() ? kRight : -kRight);
    WatchForStall();
    if (HasArrived()) {
        Arrive();
    } else {
        Walk();
    }
}

void BotSiege::WatchForStall() {
    // Only the speed toward its place counts: one that circles a place ringed by others gets no nearer either.
    const float distance = glm::distance(botController.GetPos(), destPos);
    // Going from 5.00 to 4.98 away in 0.02 s is a speed of 1, above the limit. Without
    // hadVelocity, a troop still starting from rest would count as stuck.
    if ((std::exchange(lastDistance, distance) - distance) / Time::Delta() > velovityLim) {
        hadVelocity = true;
    } else if (hadVelocity) {
        isBroken = true;
        botController.botMovement.EnableAgent(false);
    }
}

bool BotSiege::HasArrived() const {
    const Vec3 past = botController.GetPos() - destPos;
    // Within about 0.32 units counts, but not while the troop's x is greater than the place's.
    return (SqrMagnitude(past) < kArrivedDistanceSquared && past.x <= 0) ||
           Time::Now() - startMovingTime > kLongestWalkSeconds;
}

void BotSiege::Arrive() {
    destReached = true;
    botController.botMovement.StopAgent();
    // The agent goes off before the obstacle comes on, so the troop never has both bodies in the
    // crowd at once.
    botController.botMovement.EnableAgent(false);
    obstacle.SetEnabled(true);
    botController.botAnimation.Show(BotState::IDLE);
    botController.gameController.SiegeBotReachedDest(botController.IsBot1());
}

void BotSiege::Walk() {
    const BotInfo& info = botController.botInfo;
    const Vec3 way = destPos - botController.GetPos();
    const bool walks = SqrMagnitude(way) <= info.serverBaseStats->_walkDist - info.attackDist;
    const float speed = walks ? info.walkSpeed : info.speed;
    botController.botMovement.agent.Orders().speed = speed;
    botController.botAnimation.Show(walks ? BotState::WALK : BotState::RUN);
    if (!isBroken) return;
    // The agent is off once isBroken is set, so the troop is moved here. HasArrived has just
    // failed, so way is not zero and can be normalized.
    botController.troop.SetPosition(botController.GetPos() + Normalized(way) * (speed * Time::Delta()));
    botController.botMovement.LookAtDir(way);
}

}  // namespace muster
