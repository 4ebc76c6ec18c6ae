#pragma once

#include <string>
#include <string_view>

#include "engine/gui/sprites.h"
#include "state/army.h"

// How a reward id looks and reads, wherever it is shown.

namespace muster {

/// No picture for an id that has none.
Sprite GetRewardSpriteBasedOnID(std::string_view rewardID);

/// The colour of gold or gems; for any other id that of the rarity, which is clear for `None`.
Color GetColorBasedOnID(std::string_view rewardID, Rarity rarity);

/// Empty for an id that names no chest.
std::string GetChestTitle(std::string_view rewardID);

/// The rarity of the troop kind that the id names, or `None`.
Rarity RarityOfReward(std::string_view rewardID);

/// "x3".
std::string TimesText(int count);

}  // namespace muster
