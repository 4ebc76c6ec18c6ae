/*
 * Passes a troop's orders to its crowd agent and turns the troop itself. EnableAgent leaves the
 * agent stopped, so a walk also needs StartAgent, a destination and a speed. Stopping and starting
 * also switch the agent between the controller's high and low priority.
 */
#include "battle/bot_movement.h"

#include "battle/bot_controller.h"

namespace muster {
namespace {

/// The squared cosine of the angle, about a degree, within which a troop counts as facing a direction.
constexpr float kFacing = 0.9997f;

}  // namespace

BotMovement::BotMovement(BotController& botController)
    : agent(botController.troop, botController.troop.kind.stats.clientStats._extraRadius),
      botController(botController) {}

void BotMovement::EnableAgent(bool enabled) {
    if (enabled) {
        StopAgent();
        agent.Orders().isFixture = botController.IsStationary();
        // LookAtDir takes rotateSpeed as the share of a turn made in one physics step; dividing by
        // the step's length makes it a rate per second.
        agent.turnRate = botController.botInfo.rotateSpeed / Time::kPhysicsStep;
    }
    agent.SetEnabled(enabled);
}

void BotMovement::StartAgent() {
    Crowd::Orders& orders = agent.Orders();
    orders.stopped = false;
    orders.priority = botController.GetLowPriority();
}

void BotMovement::StopAgent() {
    Crowd::Orders& orders = agent.Orders();
    orders.stopped = true;
    orders.priority = botController.GetHighPriority();
}

void BotMovement::SetSpeed() {
    // A stationary attack wins over the state. States other than walking and running keep the last
    // speed.
    if (botController.IsPlayingStationaryAttack()) {
        agent.Orders().speed = 0;
    } else if (botController.State() == BotState::WALK) {
        agent.Orders().speed = botController.botInfo.walkSpeed;
    } else if (botController.State() == BotState::RUN) {
        agent.Orders().speed = botController.botInfo.speed;
    }
}

void BotMovement::UpdateDestination(Vec3 destination, float reach) {
    agent.SetDestination(destination);
    agent.Orders().reach = reach;
}

void BotMovement::LookAtDir(Vec3 direction) {
    GameObject& troop = botController.troop;
    const float ahead = glm::dot(troop.Forward(), direction);
    // Squaring with the sign kept needs no square root, and a direction behind the troop still
    // fails the test. A zero direction gives 0 >= 0 and returns, so LookRotation never gets one
    // here.
    if (ahead * std::abs(ahead) >= kFacing * SqrMagnitude(direction)) return;
    troop.SetRotation(Slerp(troop.Rotation(), LookRotation(direction), botController.botInfo.rotateSpeed));
}

void BotMovement::GiveRagdollDeathRotation(Vec3 direction) {
    direction.y = 0;
    if (direction != Vec3(0)) botController.troop.SetRotation(LookRotation(direction));
}

}  // namespace muster
