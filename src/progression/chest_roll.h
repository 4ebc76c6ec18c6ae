#pragma once

#include <deque>
#include <map>

#include "state/army.h"
#include "state/chests.h"

namespace muster {

/// A number for each rarity; 0 for one that is not set.
using RarityCounts = std::map<Rarity, int>;

/// The luck of one chest opening: its gold and gems, and its cards cut into stacks, each for one troop kind.
class ChestRoll {
public:
    int gold = 0;
    int gems = 0;

    /// Rolls `chest` for a player who has unlocked so many kinds of each rarity.
    void GenerateChest(const CustomChest& chest, RarityCounts availableTroops);

    bool HasMoreTroopsRarity(Rarity rarity) { return !stacks[rarity].empty(); }

    /// Takes the next stack of that rarity. It may hold no cards, or fewer when guarantees ate up the commons.
    int GetTroopsRarity(Rarity rarity);

private:
    Rarity DrawCard();
    void Guarantee(Rarity rarity, int cards);
    void CutIntoStacks(ChestType chestType);

    RarityCounts available;
    RarityCounts cardsToGive;
    std::map<Rarity, std::deque<int>> stacks;
};

}  // namespace muster
