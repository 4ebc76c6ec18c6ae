/*
 * Sums the cards a troop kind needs to climb to a target level and checks the collected cards
 * against that sum.
 */
#include "progression/test_unlock.h"

#include <algorithm>
#include <numeric>

namespace muster {

void TestUnlock::Init(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common: startingLevel = 1; break;
        case Rarity::Rare: startingLevel = 3; break;
        case Rarity::Epic: startingLevel = 6; break;
        case Rarity::Legendary: startingLevel = 9; break;
        case Rarity::None: break;
    }
    // Epic starts at 6, so a target of 9 takes 3 steps: 2 + 4 + 10 = 16 cards. A target at or
    // below the start takes none.
    const int steps = std::clamp(targetLevel - startingLevel, 0, static_cast<int>(cardsPerLevel.size()));
    cardsNeeded = std::accumulate(cardsPerLevel.begin(), cardsPerLevel.begin() + steps, cardsNeeded);
}

bool TestUnlock::AddCards(int cards) {
    cardsCollected += cards;
    return LevelReached();
}

}  // namespace muster
