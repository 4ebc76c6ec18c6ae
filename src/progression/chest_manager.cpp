/*
 * Turns a chest name and a tier into a definition, rolls it, and writes the result as a reward
 * text. The position in the chest sequence lives only in the saves, where each random opening
 * moves it on; the next and previous chest are both worked out from that one index.
 */
#include "progression/chest_manager.h"

#include <algorithm>

#include "army/army_manager.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/store/player_prefs.h"
#include "progression/chest_roll.h"
#include "progression/reward_text.h"
#include "state/general_functions.h"
#include "state/player_prefs_saves.h"

namespace muster {
namespace {

/// The slot that a chest id stands for. The crown chest does not go by its member name.
ChestType SlotOf(std::string_view chestName) {
    // An unknown name falls back to `Chest_1`. `OpenChestByName` therefore handles the crown
    // chest's reward id before it gets here.
    const ChestType type = EnumFromName<ChestType>(chestName).value_or(ChestType::Chest_1);
    return type == ChestType::Chest_Crown ? ChestType::Chest_1 : type;
}

bool IsStoneChest(ChestType type) {
    // Relies on the stone chests standing together in `ChestType`, from common to legendary.
    return type >= ChestType::Chest_Common && type <= ChestType::Chest_Legendary;
}

}  // namespace

CustomChest ChestsLevels::* ChestSlot(ChestType type) {
    using Set = ChestsLevels;
    // The order must match the values of `ChestType`, which serve as the index. A value past the
    // end makes `at` throw.
    constexpr std::array kSlots{&Set::chest_1,    &Set::chest_2,         &Set::chest_3,      &Set::chest_4,
                                &Set::chest_5,    &Set::chest_6,         &Set::chest_common, &Set::chest_rare,
                                &Set::chest_epic, &Set::chest_legendary, &Set::chest_crown};
    return kSlots.at(static_cast<std::size_t>(type));
}

// `tiers` is a reference, so the content must outlive the manager; the sequence is a copy.
ChestManager::ChestManager(const ChestContent& content) : tiers(content.tiers), chestPossibilities(content.sequence) {}

void ChestManager::Awake() {
    chestPossibilities.Init();
}

const ChestsLevels& ChestManager::GetChestsLevelsByLevel(int level) const {
    return level >= 1 && level <= std::ssize(tiers) ? tiers[level - 1] : tiers.front();
}

const CustomChest& ChestManager::GetChestByName(std::string_view chestName, int tierID) const {
    return GetChestsLevelsByLevel(tierID).*ChestSlot(SlotOf(chestName));
}

std::string ChestManager::OpenChestByName(std::string_view chestName, int tierID, bool isRandom) {
    if (isRandom) IncreaseSequenceIndex();
    if (chestName == RewardsID::RewardIdChest_Crown) return OpenCustomChest(GetChestsLevelsByLevel(tierID).chest_crown);
    // Stone chests use the definitions of tier 1 whatever tier is asked for.
    return OpenCustomChest(GetChestByName(chestName, IsStoneChest(SlotOf(chestName)) ? 1 : tierID));
}

std::string ChestManager::OpenCustomChest(const CustomChest& chestToUnlock) {
    std::vector<Army> tempArmy = army_Manager->GetArmyAvailable();
    RarityCounts available;
    for (const Army kind : tempArmy) ++available[RarityOf(kind)];
    GeneralFunctions::ShuffleList(tempArmy);
    // The sort groups the kinds by rarity, and being stable it keeps the shuffled order within
    // each group, so chance decides which kind of a rarity is served first.
    std::ranges::stable_sort(tempArmy, {}, RarityOf);

    ChestRoll roll;
    roll.GenerateChest(chestToUnlock, std::move(available));

    // Gold is listed even when it is 0, while gems and cards appear only above 0.
    std::vector<RewardItem> contents{{RewardsID::RewardIdGold, roll.gold}};
    if (roll.gems > 0) contents.push_back({RewardsID::RewardIdGems, roll.gems});
    for (const Army kind : tempArmy) {
        const int cards = roll.HasMoreTroopsRarity(RarityOf(kind)) ? roll.GetTroopsRarity(RarityOf(kind)) : 0;
        if (cards < 1) continue;
        TestUnlockCards(kind, cards);
        contents.push_back({std::string(EnumName(kind)), cards});
    }
    return WriteRewardText(contents);
}

void ChestManager::TestUnlockCards(Army kind, int cards) {
    if (testUnlock.army != kind) return;
    testUnlock.AddCards(cards);
    LogInfo("{} cards of {}, of the {} that level {} needs", testUnlock.cardsCollected, EnumName(kind),
            testUnlock.cardsNeeded, testUnlock.targetLevel);
}

bool ChestManager::IsInSequence(int index) const {
    return index >= 0 && index < std::ssize(chestPossibilities.chestList);
}

void ChestManager::IncreaseSequenceIndex() {
    const int next = SaturatingAdd(PlayerPrefs_Saves::LoadChestSequenceIndex(), 1);
    // Past the end the sequence starts again: with 4 chests, index 3 gives 4, which is stored as
    // 0.
    PlayerPrefs_Saves::SaveChestSequenceIndex(IsInSequence(next) ? next : 0);
    PlayerPrefs::Save();
}

ChestType ChestManager::GetNextChestType() const {
    const int index = PlayerPrefs_Saves::LoadChestSequenceIndex();
    // A stored index outside the sequence counts as 0.
    return chestPossibilities.chestList.at(IsInSequence(index) ? index : 0);
}

ChestType ChestManager::GetPreviousChestType() const {
    const int index = SaturatingAdd(PlayerPrefs_Saves::LoadChestSequenceIndex(), -1);
    // The index already points at the next chest, so the last one opened is one place back; at
    // index 0 that is the end of the list.
    return IsInSequence(index) ? chestPossibilities.chestList[index] : chestPossibilities.chestList.back();
}

}  // namespace muster
