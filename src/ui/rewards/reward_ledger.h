#pragma once

#include <map>
#include <string>
#include <vector>

#include "progression/reward_text.h"
#include "state/army.h"

namespace muster {

class Army_Manager;
class ChestManager;

/// Credits a list of rewards to the saves in one go, and keeps what the reward steps then show of it.
class RewardLedger {
public:
    RewardLedger(Army_Manager& army_Manager, ChestManager& chestManager)
        : army_Manager(army_Manager), chestManager(chestManager) {}

    /// One reward for each step: a chest is listed as often as it is given.
    std::vector<Reward> CurrentRewards;

    /// What each step gave, as a reward text.
    std::vector<std::string> RewardValues;

    /// The kind that the hand-out unlocked, or `None`.
    Army troopUnlocked = Army::None;

    /// Forgets the last hand-out.
    void ResetGameRewardCurrentValues();

    /// Credits the rewards, opening their chests, and flushes.
    void GetRewards(const std::vector<Reward>& rewards);

    /// The hand-out added up: gems, gold, then the troops by rarity and count, both rising.
    std::vector<RewardItem> GetTotalRewards() const;

    /// Credits a stone for each enemy killed in the last battle, and flushes.
    void GetRewardsStones();

    /// Raises a balance from before the hand-out by an item that is being shown, and returns it.
    int Reveal(const RewardItem& item);

private:
    void SetGameValues();
    void SetCurrentRewards(const Reward& reward) { CurrentRewards.push_back(reward); }
    void SetRewardValues(std::string rewardValue) { RewardValues.push_back(std::move(rewardValue)); }
    void GetReward(const Reward& reward);
    void AddStep(const Reward& reward, std::string rewardValue);
    void Credit(const RewardItem& item);

    Army_Manager& army_Manager;
    ChestManager& chestManager;
    std::map<std::string, int> GameValues;
};

}  // namespace muster
