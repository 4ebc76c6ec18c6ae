/*
 * Converts lists of reward items to and from one compact string, and recognises chests by their id
 * so that they can be given a tier.
 */
#include "progression/reward_text.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace muster {

std::string WriteRewardText(const std::vector<RewardItem>& items) {
    std::string text;
    for (const RewardItem& item : items)
        text += fmt::format("{}{}|{}", text.empty() ? "" : ".", item.rewardID, item.count);
    return text;
}

// A piece without exactly two fields is dropped, and an unreadable count becomes 0: "Gold|40.Gems"
// gives just the gold.
std::vector<RewardItem> ReadRewardText(std::string_view text) {
    std::vector<RewardItem> items;
    for (const std::string_view piece : Split(text, '.')) {
        const auto fields = Split(piece, '|');
        if (fields.size() == 2) items.push_back({std::string(fields[0]), ParseInt(fields[1]).value_or(0)});
    }
    return items;
}

bool IsChestID(std::string_view rewardID) {
    return rewardID.starts_with("Chest_");
}

void SetChestsTier(std::vector<Reward>& rewards, Tier tier) {
    for (Reward& reward : rewards) {
        if (IsChestID(reward.rewardID)) reward.rewardTier = tier;
    }
}

}  // namespace muster
