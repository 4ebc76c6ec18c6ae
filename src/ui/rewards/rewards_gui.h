#pragma once

#include <vector>

#include "progression/reward_text.h"
#include "ui/rewards/reward_widgets.h"

namespace muster {

class ArmyInspector;

/// A reward step on the strip, with its number below it.
class StepTile : public RewardTile {
public:
    Image* numberBadge = nullptr;
    Image* currentFrame = nullptr;

    void ShowStep(std::string_view rewardID, int stepNumber);

    /// `place` is below 0 for a step that is done, 0 for the current one and above for one to come.
    void SetPlace(int place);

private:
    void Build() override;
};

/// One item out of a chest: a card, and beside it what the player now holds of it.
class ChestCard : public Widget {
public:
    Widget* card = nullptr;
    Widget* details = nullptr;
    Label* count = nullptr;
    Label* title = nullptr;
    Label* kind = nullptr;
    Label* level = nullptr;
    CardProgress* progress = nullptr;

    void ShowCurrency(const RewardItem& item, int held);
    void ShowTroop(const RewardItem& item, const ArmyInspector& troop, int held);

private:
    void Build() override;
    void ShowItem(const RewardItem& item, Rarity rarity);

    Image* rays = nullptr;
    Image* face = nullptr;
    Image* icon = nullptr;
    Image* frame = nullptr;
};

/// The reward steps: a strip of them with the current one shown large, a view into each chest, and the totals.
struct Rewards_Gui : PanelHolder {
    Image* backdrop = nullptr;
    Widget* rewardsSteps1Panel = nullptr;
    Widget* rewardsSteps2Panel = nullptr;
    /// Holds the large picture of the current reward, and all that moves with it.
    Widget* stage = nullptr;
    Image* reward_Img = nullptr;
    Label* rewardCount_Txt = nullptr;
    Label* rewardName_Txt = nullptr;
    Label* rewardInfoTitle_Txt = nullptr;
    Image* rays = nullptr;
    SparkleBurst* sparkles = nullptr;
    TextButton* continueRewardSteps_Btn = nullptr;
    TextButton* continueRewardStepsChests_Btn = nullptr;

    ScrollView* rewardsStep1View_Rect = nullptr;
    std::vector<StepTile*> RewardsStep1TRs;
    ChestCard* rewardStep2_Rect = nullptr;
    Badge* itemsLeft = nullptr;
    ScrollView* rewardsGotScroll_Rect = nullptr;
    Widget* rewardsTotalScroll_Rect = nullptr;
    Widget* totalsFrame = nullptr;
    ScrollView* rewardsTotalView_Rect = nullptr;
    std::vector<RewardTile*> RewardsTotalTRs;

    /// Builds the strip, with a tile for each step.
    void SetRewardsSteps(const std::vector<Reward>& steps);

    /// Builds the grid of all that a chest held.
    void SetRewardGotContent(const std::vector<RewardItem>& items) const;

    /// Builds the totals, hidden.
    void SetTotalRewardPanel(const std::vector<RewardItem>& totalRewards);

    /// Size the strip and the totals for content of that width; what does not fit scrolls.
    void SetRewardsStep1ViewSize(float xSize) const;
    void SetRewardsTotalViewSize(float xSize) const;
};

void LayOut(Rewards_Gui& rewards_Gui);

}  // namespace muster
