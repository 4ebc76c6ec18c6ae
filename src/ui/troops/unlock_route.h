#pragma once

// How a locked kind's card says where the kind is won. A route that the player cannot follow has no icon and no title.

#include <string>

#include "engine/gui/sprites.h"
#include "state/rewards.h"

namespace muster {

Sprite GetRewardInfoBasedOnSystem(RewardTroopSystem rewardSystem);
std::string GetInfoRewardTitle(RewardTroopSystem system, int targetIndex);

}  // namespace muster
