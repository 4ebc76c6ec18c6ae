#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/rewards.h"

namespace muster {

/// So many of one thing: gold, gems, or the cards of a troop kind.
struct RewardItem {
    std::string rewardID;
    int count = 0;

    bool operator==(const RewardItem&) const = default;
};

/// Writes items as a reward text, "Gold|40.Gems|2.Knight|15".
std::string WriteRewardText(const std::vector<RewardItem>& items);

std::vector<RewardItem> ReadRewardText(std::string_view text);

/// Whether the id names a chest that is opened when it is handed out.
bool IsChestID(std::string_view rewardID);

/// Gives every chest among `rewards` that tier.
void SetChestsTier(std::vector<Reward>& rewards, Tier tier);

}  // namespace muster
