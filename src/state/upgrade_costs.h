#pragma once

#include <array>

#include "state/army.h"

namespace muster {

/// One number for each upgrade: entry k is for the step from level k + 1 to level k + 2.
using UpgradeTable = std::array<int, kMaxTroopLevel - 1>;

/// An upgrade takes the same gold whatever the rarity.
struct CardsGold {
    static constexpr UpgradeTable goldPerLevel{5, 20, 50, 150, 400, 1000, 2000, 4000, 8000, 20000, 50000, 100000};
};

struct CardsGold_Common : CardsGold {
    static constexpr UpgradeTable cardsPerLevel{2, 4, 10, 20, 40, 80, 100, 200, 400, 800, 1500, 3000};
};

struct CardsGold_Rare : CardsGold {
    static constexpr UpgradeTable cardsPerLevel{2, 4, 10, 20, 40, 80, 100, 200, 400, 800, 1000, 2000};
};

struct CardsGold_Epic : CardsGold {
    static constexpr UpgradeTable cardsPerLevel{2, 4, 10, 20, 40, 80, 100, 200, 400, 600, 800, 1000};
};

struct CardsGold_Legendary : CardsGold {
    static constexpr UpgradeTable cardsPerLevel{2, 3, 4, 8, 10, 20, 40, 80, 100, 200, 250, 500};
};

/// The experience that each upgrade gives the player.
struct ExpPerLevel {
    static constexpr UpgradeTable expPerLevel{4, 5, 6, 10, 25, 50, 100, 200, 400, 600, 800, 1600};
};

}  // namespace muster
