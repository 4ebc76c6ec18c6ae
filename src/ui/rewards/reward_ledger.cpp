/*
 * Credits a whole hand-out to the saves first and keeps a record from which the screen can then
 * act it out step by step. GetRewards notes the old balances, turns each reward into steps through
 * GetReward and AddStep, and flushes once at the end. Reveal later raises the noted balances item
 * by item, so they catch up with what the saves already hold. ResetGameRewardCurrentValues has to
 * come before a new hand-out, or its steps join the old ones.
 */
#include "ui/rewards/reward_ledger.h"

#include <algorithm>

#include "army/army_manager.h"
#include "engine/core/enum_names.h"
#include "engine/store/player_prefs.h"
#include "progression/chest_manager.h"
#include "state/player_prefs_saves.h"
#include "ui/rewards/reward_looks.h"

namespace muster {

void RewardLedger::ResetGameRewardCurrentValues() {
    GameValues.clear();
    RewardValues.clear();
    CurrentRewards.clear();
    troopUnlocked = Army::None;
}

void RewardLedger::SetGameValues() {
    GameValues[RewardsID::RewardIdGold] = PlayerPrefs_Saves::LoadGold();
    GameValues[RewardsID::RewardIdGems] = PlayerPrefs_Saves::LoadGems();
    for (const Army kind : AllKinds()) GameValues[std::string(EnumName(kind))] = army_Manager.GetArmyCards(kind);
}

int RewardLedger::Reveal(const RewardItem& item) {
    // An id that was not noted starts at 0. With 100 noted, items of 50 and 30 return 150 and then
    // 180; a sum too large for an int stays at the limit.
    int& balance = GameValues[item.rewardID];
    return balance = SaturatingAdd(balance, item.count);
}

void RewardLedger::GetRewards(const std::vector<Reward>& rewards) {
    // Has to come before the first credit, or the noted balances would already hold the rewards
    // and Reveal would count them twice.
    SetGameValues();
    for (const Reward& reward : rewards) GetReward(reward);
    PlayerPrefs::Save();
}

void RewardLedger::GetReward(const Reward& reward) {
    if (IsChestID(reward.rewardID)) {
        const int tierID = static_cast<int>(reward.rewardTier);
        // Each chest is opened on its own and makes its own step, so a number of 3 gives three
        // steps and 0 gives none.
        for (int chest = 0; chest < reward.rewardNumber; ++chest) {
            AddStep(reward, chestManager.OpenChestByName(reward.rewardID, tierID, reward.isRandom));
        }
        return;
    }
    const std::optional<Army> kind = KindFromName(reward.rewardID);
    // Asked before the next line makes the kind available, since afterwards it would never look
    // new. If several kinds are unlocked, the last one is kept.
    if (kind && !army_Manager.GetValuesBasedOnID(*kind).isAvailable) troopUnlocked = *kind;
    if (kind) army_Manager.SaveArmyAvailability(*kind, true);
    AddStep(reward, WriteRewardText({{reward.rewardID, reward.rewardNumber}}));
}

void RewardLedger::AddStep(const Reward& reward, std::string rewardValue) {
    // The text is read before it is moved away below. Both lists grow together, so one index finds
    // a step's reward and what it gave.
    for (const RewardItem& item : ReadRewardText(rewardValue)) Credit(item);
    SetCurrentRewards(reward);
    SetRewardValues(std::move(rewardValue));
}

void RewardLedger::Credit(const RewardItem& item) {
    if (item.rewardID == RewardsID::RewardIdGold) {
        PlayerPrefs_Saves::SaveGold(item.count);
    } else if (item.rewardID == RewardsID::RewardIdGems) {
        PlayerPrefs_Saves::SaveGems(item.count);
    } else if (const std::optional<Army> kind = KindFromName(item.rewardID)) {
        army_Manager.SaveArmyCards(*kind, item.count);
    }
}

std::vector<RewardItem> RewardLedger::GetTotalRewards() const {
    // Gems and gold are put in ahead of the steps to hold the first two places, whatever order
    // they were won in. Amounts of one id are joined: 100 and 50 gold become a single 150.
    std::vector<RewardItem> totals{{RewardsID::RewardIdGems}, {RewardsID::RewardIdGold}};
    for (const std::string& rewardValue : RewardValues) {
        for (const RewardItem& item : ReadRewardText(rewardValue)) {
            const auto total = std::ranges::find(totals, item.rewardID, &RewardItem::rewardID);
            if (total == totals.end()) {
                totals.push_back(item);
            } else {
                total->count += item.count;
            }
        }
    }
    std::ranges::stable_sort(totals.begin() + 2, totals.end(), {}, [](const RewardItem& troops) {
        return std::pair(RarityOfReward(troops.rewardID), troops.count);
    });
    // Dropped only after the sort, which counts on the two currencies still being there when it
    // skips two entries.
    std::erase_if(totals, [](const RewardItem& total) { return total.count < 1; });
    return totals;
}

void RewardLedger::GetRewardsStones() {
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary}) {
        PlayerPrefs_Saves::SaveStones(rarity, army_Manager.GetDead(rarity));
    }
    PlayerPrefs::Save();
}

}  // namespace muster
