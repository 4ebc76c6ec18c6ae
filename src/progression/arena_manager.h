#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "state/rewards.h"

namespace muster {

class RewardsTroops_Manager;
class TrophyRoadView;

/// The arena's rewards as authored in data/arena_rewards.json.
struct ArenaContent {
    std::vector<Reward> dailyWins;
    std::vector<RewardTrophies> trophyRoad;
};

/// Holds the rewards of the day's first arena wins, and the trophy road with which of its rewards were claimed.
class Arena_Manager : public Component {
public:
    /// The daily win whose reward is the next chest of the chest sequence.
    static constexpr int kRandomChestIndex = 3;

    explicit Arena_Manager(const ArenaContent& content);

    TrophyRoadView* view = nullptr;
    RewardsTroops_Manager* rewardsTroops_Manager = nullptr;

    /// Entry k is the reward of the day's win k + 1.
    std::vector<Reward> Rewards;

    /// The authored road, then the troops that the arena unlocks: not in the order of their thresholds.
    std::vector<RewardTrophies> RewardsTrophies;

    /// Completes the road with its troops, and stores every entry that is not stored yet as unclaimed.
    void ArenaRewardsTrophies_Creation();

    /// Whether that road entry was claimed.
    bool IsRewardTrophiesUnlocked(std::string_view saveID) const;

    /// Marks that road entry as claimed, in the saves and on its card.
    void UnlockRewardTrophies(std::string_view saveID);
};

}  // namespace muster
