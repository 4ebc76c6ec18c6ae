#pragma once

#include "engine/core/math.h"

namespace muster {

class TroopObject;
struct ArmyStats;

/// What the army field asks of the battle: to make a figure into a troop that fights.
class TroopAgents {
public:
    /// Adds the agent's parts to a figure that has just been made.
    virtual void AddAgent(TroopObject& troop) = 0;
    /// Gives the agent the numbers of a level, counted from 1. `isBot1` is the player's side.
    virtual void SetupStats(TroopObject& troop, const ArmyStats& stats, int level, bool isBot1) = 0;
    /// Sends a wave's troop, just shown at the gate, walking to its cell, and sets its animator's speed factors.
    virtual void GoToDestination(TroopObject& troop, Vec3 destination) = 0;

protected:
    ~TroopAgents() = default;
};

}  // namespace muster
