/*
 * Rolls one chest in steps that must keep their order: draw each card's rarity, raise the rarities
 * that fall short of their guarantee, then cut the final counts into stacks. The steps share
 * cardsToGive, which starts empty only in a new object, so each opening needs its own ChestRoll.
 */
#include "progression/chest_roll.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"

namespace muster {
namespace {

/// When the cards of a rarity go to two kinds, and what share the second gets.
struct SplitRule {
    Rarity rarity;
    int neverUpTo;
    int sometimesUpTo;
    float minShare;
    float maxShare;
};

constexpr std::array kSplitRules{
    SplitRule{Rarity::Common, 20, 50, 0.85f, 0.9f},
    SplitRule{Rarity::Rare, 10, 30, 0.75f, 0.8f},
    SplitRule{Rarity::Epic, 5, 15, 0.55f, 0.8f},
};

bool SplitsStacks(ChestType type) {
    return type != ChestType::Chest_1 && type != ChestType::Chest_2 && type != ChestType::Chest_Common;
}

// Gives the second stack the larger part. For 40 common cards the chance of two stacks is a half;
// a share of 0.875 then makes stacks of 5 and 35. With one kind unlocked, all cards stay together.
std::deque<int> Split(const SplitRule& rule, int cards, int availableKinds) {
    const float chance = cards <= rule.neverUpTo ? 0 : (cards <= rule.sometimesUpTo ? 0.5f : 1);
    const int wanted = Random::Range(0.0f, 1.0f) <= chance ? 2 : 1;
    if (std::min(wanted, availableKinds) == 1) return {cards};

    const int second = static_cast<int>(Random::Range(rule.minShare, rule.maxShare) * static_cast<float>(cards));
    return {cards - second, second};
}

}  // namespace

void ChestRoll::GenerateChest(const CustomChest& chest, RarityCounts availableTroops) {
    available = std::move(availableTroops);
    gold = Random::Range(chest.minGold, chest.maxGold + 1);
    gems = Random::Range(chest.minGems, chest.maxGems + 1);
    for (int card = 0; card < chest.totalCards; ++card) ++cardsToGive[DrawCard()];

    Guarantee(Rarity::Rare, chest.guaranteedRare);
    Guarantee(Rarity::Epic, chest.guaranteedEpic);
    Guarantee(Rarity::Legendary, std::min(chest.guaranteedLegendary, 1));
    CutIntoStacks(chest.chestType);
}

int ChestRoll::GetTroopsRarity(Rarity rarity) {
    // Taking from an empty queue is undefined, so ask HasMoreTroopsRarity first.
    const int cards = stacks[rarity].front();
    stacks[rarity].pop_front();
    return cards;
}

// Tests one draw against rising sums of the odds, rarest first. A rarity that is ruled out leaves
// its range to the next one down that has an unlocked kind, and Common takes the rest. A second
// legendary is ruled out by the count so far.
Rarity ChestRoll::DrawCard() {
    using Odds = CardsPossibilities;
    const float draw = Random::Range(0.0f, 1.0f);
    const bool mayBeLegendary = available[Rarity::Legendary] > 0 && cardsToGive[Rarity::Legendary] == 0;
    if (mayBeLegendary && draw <= Odds::legendaryPos) return Rarity::Legendary;
    if (available[Rarity::Epic] > 0 && draw <= Odds::epicPos + Odds::legendaryPos) return Rarity::Epic;
    if (available[Rarity::Rare] > 0 && draw <= Odds::rarePos + Odds::epicPos + Odds::legendaryPos) return Rarity::Rare;
    return Rarity::Common;
}

// Swaps commons for the missing cards, so the total stays the same: with 3 rares drawn and 5
// guaranteed, rares gain 2 and commons lose 2. A rarity with no unlocked kind gets nothing.
void ChestRoll::Guarantee(Rarity rarity, int cards) {
    const int missing = cards - cardsToGive[rarity];
    if (available[rarity] == 0 || missing <= 0) return;
    cardsToGive[rarity] += missing;
    cardsToGive[Rarity::Common] -= missing;
}

void ChestRoll::CutIntoStacks(ChestType chestType) {
    for (const SplitRule& rule : kSplitRules) {
        const int cards = cardsToGive[rule.rarity];
        stacks[rule.rarity] = SplitsStacks(chestType) ? Split(rule, cards, available[rule.rarity]) : std::deque{cards};
    }
    // There is at most one legendary card, so there is nothing to split.
    stacks[Rarity::Legendary] = {cardsToGive[Rarity::Legendary]};
}

}  // namespace muster
