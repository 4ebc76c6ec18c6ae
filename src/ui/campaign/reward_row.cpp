/*
 * Rebuilds the row of reward tiles from a list and draws a line after the chests that lead it.
 */
#include "ui/campaign/reward_row.h"

#include <algorithm>

#include "progression/reward_text.h"
#include "ui/rewards/reward_widgets.h"

namespace muster {

void RewardRow::Show(const std::vector<Reward>& rewards, bool received) {
    constexpr float kSpacing = 120;
    const int count = static_cast<int>(rewards.size());
    DestroyChildren();
    for (int i = 0; i < count; ++i) {
        const Reward& reward = rewards[i];
        RewardTile& tile = *Make<RewardTile>().At(CenteredX(i, count, kSpacing), 0).Size(108, 118).In(*this);
        tile.id = "." + reward.rewardID;
        tile.Show(reward.rewardID, reward.rewardNumber);
        tile.receivedMark->SetActive(received);
    }

    const auto isChest = [](const Reward& reward) { return IsChestID(reward.rewardID); };
    // Counts just the leading chests, so the list must put them first. For chest, chest, gems this
    // gives 2, and the line falls half a spacing before the third tile.
    const int chests = static_cast<int>(std::ranges::find_if_not(rewards, isChest) - rewards.begin());
    // An empty list ends here too.
    if (chests == count) return;
    Picture("divider").At(CenteredX(chests, count, kSpacing) - kSpacing / 2, 0).Size(130, 12).Angle(90).In(*this);
}

}  // namespace muster
