#pragma once

#include "engine/nav/nav_agent.h"
#include "state/battle_enums.h"

namespace muster {

class BotController;

/// Walks a troop to its place before a siege wave. A troop that gets stuck is moved straight there by hand, and one
/// that takes too long counts as arrived, so that the wave always begins.
class BotSiege {
public:
    explicit BotSiege(BotController& botController);

    void GoToDestination(Vec3 destination);
    void StopPlayingSiege();
    /// An arrived troop is an obstacle to those still walking, until this is called.
    void DisableObstacle() { obstacle.SetEnabled(false); }

    /// Call it once in each physics step.
    void Step() {
        if (playBotSiege) StepWalkIn();
    }

private:
    void StepWalkIn();
    void WatchForStall();
    bool HasArrived() const;
    void Arrive();
    void Walk();

    bool playBotSiege = false;
    bool destReached = false;
    bool isBroken = false;
    bool hadVelocity = false;
    float startMovingTime = 0;
    float lastDistance = 0;
    Vec3 destPos{0};
    BotController& botController;
    NavAgent obstacle;
};

}  // namespace muster
