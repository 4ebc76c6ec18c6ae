#pragma once

#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "ui/panel_family.h"
#include "ui/rewards/reward_ledger.h"

namespace muster {

class Canvas;
struct Rewards_Gui;

/// Hands rewards out: credits them all at once, then leads the player through them one press at a time. The steps only
/// show, so quitting in the middle of them loses nothing.
class RewardsPanel final : public PanelFamily {
public:
    explicit RewardsPanel(Ui_Manager& ui);

    /// Raised when rewards or stones have reached the saves, before any step is shown.
    Signal<> credited;

    /// Raised with the totals when the steps have closed.
    Signal<const std::vector<RewardItem>&> finished;

    void Init() override;

    /// The whole hand-out of a reward outside a battle. `from` is hidden meanwhile. Afterwards it shows again, or, if a
    /// troop kind was unlocked, the front panel is closed for the camp and the kind's card.
    void HandOut(const Reward& reward, Canvas& from);

    /// The second half of `HandOut`, for a reward that `GetRewards` credited earlier.
    void Present(Canvas& from);

    /// The hand-out of a reward of the trophy road.
    void GetArenaReward(const Reward& reward, Canvas& from);

    /// Credits rewards and prepares their steps.
    void GetRewards(const std::vector<Reward>& rewards);

    /// Credits the stones of the enemies killed in the last battle.
    void GetRewardsStones();

    /// Opens the prepared steps. When they close, `leave` gets the kind that they unlocked, or `None`.
    void OpenSteps(std::function<void(Army troopUnlocked)> leave);

private:
    enum class View { Strip, Chest };

    /// Null past the last step.
    const Reward* CurrentReward() const;
    std::vector<RewardItem> ChestItems() const;
    void SetRewardStepsPanel(View view);
    void SetRewardStep1Panel();
    void SetRewardImage(const Reward& reward);
    void ShowTotals();
    void ContinueRewardSteps();
    void OpenChest(const Reward& chest);
    void SetRewardStep2Panel();
    void ContinueRewardStepsChests();
    void ShowChestGrid();
    void LeaveChest();
    void SetMood(Rarity rarity, Color color);
    void Close();

    Rewards_Gui& rewards_Gui;
    RewardLedger ledger;
    std::function<void(Army)> onClosed;
    std::vector<RewardItem> TotalRewardValues;
    int currentRewardIndex = 0;
    int currentRewardIndexChests = 0;
};

}  // namespace muster
