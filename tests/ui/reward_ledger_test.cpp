/*
 * Checks how rewards are turned into steps, credited and totalled, and how chests are chosen and
 * opened. The ledger works on the managers of a launched scene, so its tests compare its steps and
 * totals with the saves and card counts those managers keep. The chest tests go to the manager
 * directly and measure it against the game's content.
 */
#include "ui/rewards/reward_ledger.h"

#include <gmock/gmock.h>

#include "army/army_manager.h"
#include "progression/chest_manager.h"
#include "state/player_prefs_saves.h"
#include "support/game_fixture.h"

namespace muster {
namespace {

class Ledger : public GameFixture {
protected:
    Ledger() {
        LaunchToCamp();
        // The managers belong to the scene, which exists only after the launch; the optional
        // delays the ledger until then.
        ledger.emplace(*Scene().army_Manager, *Scene().chestManager);
    }

    std::optional<RewardLedger> ledger;
};

TEST_F(Ledger, CreditsExactlyWhatItsStepsShow) {
    Army_Manager& army = *Scene().army_Manager;
    ledger->GetRewards({{"Chest_3", Tier::Tier_2, 2},
                        {"Chest_1", Tier::Tier_1, 0},
                        {"Giant", Tier::None, 3},
                        {"Knight", Tier::None, 1},
                        {"Gems", Tier::None, 7}});
    // A chest makes one step for each of its count: 2 + 0 + 1 + 1 + 1 = 5. The two chests take
    // steps 0 and 1, which puts the Giant at 2.
    EXPECT_EQ(ledger->CurrentRewards.size(), 5U);
    EXPECT_EQ(ledger->RewardValues.at(2), "Giant|3");
    EXPECT_EQ(ledger->troopUnlocked, Army::Giant);

    for (const RewardItem& total : ledger->GetTotalRewards()) {
        const std::optional<Army> kind = KindFromName(total.rewardID);
        const int currency = total.rewardID == "Gold" ? PlayerPrefs_Saves::LoadGold() : PlayerPrefs_Saves::LoadGems();
        // Reveal must give the holding after the credit, not the amount won: cards for a troop,
        // the saved balance for a currency.
        EXPECT_EQ(ledger->Reveal(total), kind ? army.GetArmyCards(*kind) : currency) << total.rewardID;
        EXPECT_TRUE(!kind || army.GetArmyIsAvailable(*kind));
    }

    ledger->ResetGameRewardCurrentValues();
    ledger->GetRewards({{"Giant", Tier::None, 1}});
    // The Giant is available by now, so winning it again unlocks nothing.
    EXPECT_EQ(ledger->troopUnlocked, Army::None);
}

TEST_F(Ledger, TotalsListGemsGoldAndThenTroopsByRarityAndCount) {
    // Steps are summed by name: Gold 100 + 50 = 150, Archer 3 + 2 = 5. Cannon has the fewest cards
    // but comes last, because rarity is compared before count.
    ledger->RewardValues = {"Gold|100", "Gold|50.Gems|5.Cannon|1.Archer|3.Knight|3.Musketeer|3.Archer|2"};
    EXPECT_EQ(WriteRewardText(ledger->GetTotalRewards()), "Gems|5.Gold|150.Knight|3.Musketeer|3.Archer|5.Cannon|1");
    ledger->RewardValues = {"Gold|0"};
    EXPECT_TRUE(ledger->GetTotalRewards().empty());
}

TEST_F(Ledger, AChestOpensFromTheDefinitionOfItsNameAndTier) {
    ChestManager& chests = *Scene().chestManager;
    const auto cardsIn = [&](std::string_view name, int tier) {
        int cards = 0;
        for (const RewardItem& item : ReadRewardText(chests.OpenChestByName(name, tier, false))) {
            if (KindFromName(item.rewardID)) cards += item.count;
        }
        return cards;
    };
    EXPECT_EQ(cardsIn("Chest_4", 3), chests.GetChestsLevelsByLevel(3).chest_4.totalCards);
    // A tier without a definition falls back to level 1, as 9 does here and 4 does below.
    EXPECT_EQ(cardsIn("Chest_4", 9), chests.GetChestsLevelsByLevel(1).chest_4.totalCards);
    EXPECT_EQ(cardsIn("Chest_Epic", 4), chests.GetChestsLevelsByLevel(1).chest_epic.totalCards);
    EXPECT_EQ(cardsIn("RewardIdChest_Crown", 2), chests.GetChestsLevelsByLevel(2).chest_crown.totalCards);
    // Without the RewardId prefix the crown chest's name is not matched, and chest_1 is opened
    // instead.
    EXPECT_EQ(cardsIn("Chest_Crown", 2), chests.GetChestsLevelsByLevel(2).chest_1.totalCards);
}

TEST_F(Ledger, RandomChestsWalkTheStoredSequenceAndStartOver) {
    ChestManager& chests = *Scene().chestManager;
    const std::string stored = PlayerPrefs_Saves::LoadChestSequence();
    std::string walked;
    while (walked.size() < 2 * stored.size()) {
        const ChestType next = chests.GetNextChestType();
        // The last argument makes the opening count as a step of the sequence; cardsIn passes
        // false and leaves the sequence where it is.
        chests.OpenChestByName("Chest_1", 1, true);
        EXPECT_EQ(chests.GetPreviousChestType(), next);
        walked += std::to_string(static_cast<int>(next)) + "|";
    }
    EXPECT_EQ(walked, stored + stored);

    const auto& amounts = Scene().content.progression.chests.sequence.amounts;
    // A kind is stored as one digit, so counting characters is enough as long as there are at most
    // ten kinds.
    for (int kind = 0; kind < std::ssize(amounts); ++kind)
        EXPECT_EQ(std::ranges::count(stored, '0' + kind), amounts[kind]);
}

}  // namespace
}  // namespace muster
