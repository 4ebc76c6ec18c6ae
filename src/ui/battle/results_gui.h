#pragma once

#include <map>
#include <vector>

#include "state/game_mode.h"
#include "state/rewards.h"
#include "ui/rewards/reward_widgets.h"

namespace muster {

/// The stones of one rarity that a battle gave, against those that it could have.
class StoneItem : public Widget {
public:
    explicit StoneItem(Rarity rarity) : rarity(rarity) {}

    Label* label = nullptr;

private:
    void Build() override;

    Rarity rarity;
};

/// The results of a battle: its banner, the rewards and stones, and in the arena the two players.
struct Results_Gui : PanelHolder {
    Image* resultsBackground_Img = nullptr;
    Image* results_Img = nullptr;
    Label* results_Txt = nullptr;
    Image* rays = nullptr;
    SparkleBurst* sparkles = nullptr;
    Widget* rewards_Rect = nullptr;
    std::vector<RewardTile*> ResultsRewardsTRs;
    Widget* rewardsStones_Rect = nullptr;
    Label* stonesTitle = nullptr;
    std::map<Rarity, StoneItem*> stones;
    Label* rewardCommonStones_Txt = nullptr;
    Label* rewardRareStones_Txt = nullptr;
    Label* rewardEpicStones_Txt = nullptr;
    Label* rewardLegendaryStones_Txt = nullptr;
    Widget* tutorialStones = nullptr;
    /// Where the flags bar or the siege's kill counter stands.
    Widget* counter_Rect = nullptr;
    Button* continue_Btn = nullptr;

    Widget* arenaPanel = nullptr;
    Widget* victoryPlayer_Img = nullptr;
    Widget* victoryEnemy_Img = nullptr;
    Label* trophiesReward_Txt = nullptr;
    Label* arenaNamePlayer_Txt_Txt = nullptr;
    Label* arenaNameEnemy_Txt_Txt = nullptr;
    Label* arenaPlayerLevel_Txt = nullptr;
    Label* arenaEnemyLevel_Txt = nullptr;

    void SetTitle(BattleResult result) const;

    /// Makes room for the reward row, or gives all of it to the stones.
    void SetRewardsPanels(bool completedFirstTime) const;

    void SetRewardTiles(const std::vector<Reward>& rewards);
};

void LayOut(Results_Gui& results_Gui);

}  // namespace muster
