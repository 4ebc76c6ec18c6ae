/*
 * Opens chests by the thousand and compares the cards that come out with the expected odds,
 * guarantees and stack sizes. Opening does the work for all the tests: it generates one chest,
 * draws its stacks rarity by rarity until none are left, and adds them up.
 */
#include "progression/chest_roll.h"

#include <gmock/gmock.h>

#include <numeric>

#include "engine/core/random.h"

namespace muster {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using enum Rarity;

constexpr int kOpenings = 4000;
const RarityCounts kEveryRarity{{Common, 3}, {Rare, 3}, {Epic, 3}, {Legendary, 2}};

struct Opening {
    Opening(const CustomChest& chest, const RarityCounts& available) {
        roll.GenerateChest(chest, available);
        for (const Rarity rarity : {Common, Rare, Epic, Legendary}) {
            while (roll.HasMoreTroopsRarity(rarity)) stacks[rarity].push_back(roll.GetTroopsRarity(rarity));
            // A rarity without stacks still gets an entry of 0, so the odds test also checks the
            // shares that should be zero.
            cards[rarity] = std::reduce(stacks[rarity].begin(), stacks[rarity].end());
        }
    }

    ChestRoll roll;
    std::map<Rarity, std::vector<int>> stacks;
    RarityCounts cards;
};

TEST(ChestRoll, TheOddsOfALockedRarityFallToTheOneBelow) {
    const Random random(1);
    const struct {
        RarityCounts available;
        // Indexed by the rarity's number less one. With Legendary locked, its 0.02 joins Epic's
        // 0.08 to make 0.1; with Epic locked too, that 0.1 lifts Rare from 0.2 to 0.3.
        std::array<double, 4> shares;
    } cases[] = {
        {kEveryRarity, {0.7, 0.2, 0.08, 0.02}},
        {{{Common, 1}, {Rare, 1}, {Epic, 1}}, {0.7, 0.2, 0.1, 0}},
        {{{Common, 1}, {Rare, 1}}, {0.7, 0.3, 0, 0}},
        {{{Common, 1}}, {1, 0, 0, 0}},
    };
    constexpr int kCards = 20000;
    for (const auto& [available, shares] : cases) {
        RarityCounts drawn;
        for (int i = 0; i < kCards; ++i) {
            // Binding the loop to `cards` keeps the whole temporary Opening alive until the loop
            // ends.
            for (const auto& [rarity, cards] : Opening({.totalCards = 1}, available).cards) drawn[rarity] += cards;
        }
        for (const auto& [rarity, cards] : drawn) {
            // The margins are close to four standard deviations: for Legendary, sqrt(0.02 * 0.98 /
            // 20000) is about 0.001.
            EXPECT_NEAR(cards / double{kCards}, shares[static_cast<int>(rarity) - 1],
                        rarity == Legendary ? 0.004 : 0.012);
        }
    }
}

TEST(ChestRoll, GuaranteesAreKeptOutOfTheCommonsAndAmountsSpanTheirRange) {
    const Random random(2);
    const CustomChest chest{40, 15, 8, 3, 10, 12, 0, 1, ChestType::Chest_6};
    std::set<std::pair<int, int>> amounts;
    for (int i = 0; i < kOpenings; ++i) {
        Opening opened(chest, kEveryRarity);
        ASSERT_GE(opened.cards[Rare], 15);
        ASSERT_GE(opened.cards[Epic], 8);
        ASSERT_EQ(opened.cards[Legendary], 1);
        // One Legendary leaves 39 of the 40 cards. At least 15 + 8 of them are Rare or Epic, so
        // Commons get 16 at most.
        ASSERT_EQ(opened.cards[Common] + opened.cards[Rare] + opened.cards[Epic], 39);
        amounts.emplace(opened.roll.gold, opened.roll.gems);
    }
    EXPECT_EQ(amounts, (std::set<std::pair<int, int>>{{10, 0}, {10, 1}, {11, 0}, {11, 1}, {12, 0}, {12, 1}}));
    // With just Commons available, the guaranteed cards become Commons too.
    EXPECT_EQ(Opening(chest, {{Common, 1}}).cards[Common], 40);
}

TEST(ChestRoll, LargeStacksOfTheBetterChestsGoToTwoKinds) {
    const Random random(3);
    const struct {
        ChestType type;
        int cards;
        int kinds;
        // The share of openings with two stacks: none up to 20 cards, half from 21 to 50, all from
        // 51. A split also needs a second kind and a chest better than Chest_2.
        double splitShare;
    } cases[] = {
        {ChestType::Chest_3, 20, 3, 0}, {ChestType::Chest_3, 21, 3, 0.5}, {ChestType::Chest_3, 50, 3, 0.5},
        {ChestType::Chest_3, 51, 3, 1}, {ChestType::Chest_3, 60, 1, 0},   {ChestType::Chest_2, 60, 3, 0},
    };
    for (const auto& c : cases) {
        int splits = 0;
        for (int i = 0; i < kOpenings; ++i) {
            const auto stacks =
                Opening({.totalCards = c.cards, .chestType = c.type}, {{Common, c.kinds}}).stacks[Common];
            if (stacks.size() == 1) continue;
            ++splits;
            ASSERT_EQ(stacks[0] + stacks[1], c.cards);
            // The bounds are whole numbers: of 21 cards the second stack gets 17 or 18, which
            // leaves 4 or 3 for the first.
            ASSERT_THAT(stacks[1], AllOf(Ge(c.cards * 85 / 100), Le(c.cards * 9 / 10)));
        }
        EXPECT_NEAR(splits / double{kOpenings}, c.splitShare, 0.03) << c.cards << " cards";
    }
}

}  // namespace
}  // namespace muster
