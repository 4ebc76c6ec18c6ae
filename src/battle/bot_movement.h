#pragma once

#include "engine/nav/nav_agent.h"

namespace muster {

class BotController;

/// Moves and turns a troop, through its body in the crowd.
class BotMovement {
public:
    explicit BotMovement(BotController& botController);

    /// The agent is off until the battle starts and from the troop's death on.
    void EnableAgent(bool enabled);
    void StartAgent();
    void StopAgent();
    /// Sets the agent's speed for the troop's state.
    void SetSpeed();
    /// `reach` is how near to the destination it has to get.
    void UpdateDestination(Vec3 destination, float reach);

    /// Takes one physics step's share of the turn toward `direction`.
    void LookAtDir(Vec3 direction);
    /// Faces `direction` at once, upright.
    void GiveRagdollDeathRotation(Vec3 direction);

    NavAgent agent;

private:
    BotController& botController;
};

}  // namespace muster
