/*
 * Prices a troop kind's next level and carries out the purchase. Both operations take an
 * UpgradeProgress as a snapshot of level and cards, decide from it, and only then write to the
 * saves. BuyMissingCards fills the gap in cards with gems, so that UpgradeTroop can get past its
 * card check and on to the gold.
 */
#include "progression/troop_upgrade.h"

#include <algorithm>
#include <array>

#include "army/army_manager.h"
#include "engine/store/player_prefs.h"
#include "progression/player_level_manager.h"
#include "state/army_stats_manager.h"
#include "state/player_prefs_saves.h"

namespace muster {

UpgradeProgress UpgradeProgress::Of(const Army_Manager& army_Manager, Army army) {
    return {RarityOf(army), army_Manager.GetArmyLevel(army), army_Manager.GetArmyCards(army)};
}

int UpgradeProgress::CardsNeeded() const {
    return AtTop() ? 0 : ArmyStats_Manager::GetCardsNeeded(rarity, level);
}

int UpgradeProgress::GoldNeeded() const {
    return AtTop() ? 0 : ArmyStats_Manager::GetGoldNeeded(rarity, level);
}

int UpgradeProgress::ExpGained() const {
    // Experience is looked up under the level reached, not the one left.
    return AtTop() ? 0 : ArmyStats_Manager::GetExpPerLevel(level + 1);
}

int UpgradeProgress::GemsForMissingCards() const {
    // An Epic kind with 7 of 10 cards costs 4 * 3 = 12 gems; spare cards give 0, not a negative
    // price.
    return GetPriceGemsBasedOnRarity(rarity) * std::max(CardsNeeded() - cards, 0);
}

int GetPriceGemsBasedOnRarity(Rarity rarity) {
    // Indexed by Rarity, so the order must follow that enumeration.
    constexpr std::array kGemsPerCard{0, 1, 2, 4, 8};
    return kGemsPerCard.at(static_cast<int>(rarity));
}

bool BuyMissingCards(Army_Manager& army_Manager, Army army) {
    const UpgradeProgress progress = UpgradeProgress::Of(army_Manager, army);
    if (!progress.IsShort()) return true;
    if (PlayerPrefs_Saves::LoadGems() < progress.GemsForMissingCards()) return false;
    PlayerPrefs_Saves::SaveGems(-progress.GemsForMissingCards());
    army_Manager.SaveArmyCards(army, progress.CardsNeeded() - progress.cards);
    return true;
}

UpgradeResult UpgradeTroop(Army_Manager& army_Manager, PlayerLevel_Manager& playerLevel_Manager, Army army) {
    const UpgradeProgress progress = UpgradeProgress::Of(army_Manager, army);
    if (progress.AtTop()) return {UpgradeResult::AtTop};
    if (progress.IsShort()) return {UpgradeResult::TooFewCards};
    const int gold = PlayerPrefs_Saves::LoadGold();
    if (gold < progress.GoldNeeded()) return {UpgradeResult::TooLittleGold, progress.GoldNeeded() - gold};

    // The Save calls take a change, while SetLevel takes the new level itself. The snapshot still
    // holds the old level, so the gold and experience below belong to the step just made.
    army_Manager.SaveArmyCards(army, -progress.CardsNeeded());
    army_Manager.SaveArmyLevel(army, 1);
    army_Manager.GetValuesBasedOnID(army).SetLevel(progress.level + 1);
    PlayerPrefs_Saves::SaveGold(-progress.GoldNeeded());
    PlayerPrefs_Saves::SaveExp(progress.ExpGained());
    PlayerPrefs::Save();
    return {.expGained = progress.ExpGained(), .playerLevelRose = playerLevel_Manager.SetExpBasedOnPlayerLevel()};
}

}  // namespace muster
