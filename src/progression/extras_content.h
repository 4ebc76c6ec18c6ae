#pragma once

#include <array>

#include "progression/spiner_manager.h"
#include "state/army.h"
#include "state/rewards.h"

namespace muster {

class DataNode;

/// A wheel's prizes; slot i sits on segment i.
using WheelSlots = std::array<RewardSpin, SpinerManager::kSegments>;

/// The prices of the stone chests and the prizes of the two wheels, as authored in data/extras.json.
struct ExtrasContent {
    int chestCommonPrice = 0;  ///< In stones of the chest's own rarity.
    int chestRarePrice = 0;
    int chestEpicPrice = 0;
    int chestLegendaryPrice = 0;
    WheelSlots SpinnerRewards;       ///< The video wheel.
    WheelSlots SpinnerSuperRewards;  ///< The gem wheel, whose first slot is a troop kind.
    int spinFreeTimes = 0;           ///< Video spins a day.
    int spinSuperPrice = 0;          ///< Gems for a spin of the gem wheel.

    int ChestPrice(Rarity rarity) const;
};

/// Both throw `DataError`.
ExtrasContent LoadExtrasContent();
ExtrasContent ReadExtrasContent(const DataNode& file);

/// The slot that a `roll` from 0 to 1 falls on. A roll beyond the sum of the weights falls on the first.
int GetNextSpinnerGift(const WheelSlots& slots, float roll);

}  // namespace muster
