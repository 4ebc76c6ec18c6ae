#pragma once

#include <array>

#include "state/army.h"

namespace muster {

/// A designer's tally of the cards that chests give one troop kind, against those it needs to reach a level.
struct TestUnlock {
    static constexpr std::array cardsPerLevel{2, 4, 10, 20, 50, 100, 200, 400, 800, 1000, 2000, 5000};

    Army army = Army::None;
    int targetLevel = 0;
    int startingLevel = 0;
    int cardsNeeded = 0;
    int cardsCollected = 0;

    /// Adds the cards between the rarity's starting level and `targetLevel` to those needed.
    void Init(Rarity rarity);

    /// Counts the cards, and says whether the level is reached.
    bool AddCards(int cards);

    bool LevelReached() const { return cardsCollected >= cardsNeeded; }
    void ResetEverything() { cardsCollected = 0; }
};

}  // namespace muster
