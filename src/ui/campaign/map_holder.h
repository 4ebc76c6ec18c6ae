#pragma once

#include <string>
#include <string_view>

#include "ui/campaign/enemy_army_list.h"
#include "ui/campaign/map_view.h"
#include "ui/campaign/reward_row.h"

namespace muster {

/// What the holders of the levels and the sieges share: a map with the selected stop's details beside it
/// (`inspectPanel`), and the controls over the battlefield before the fight (`preparePanel`).
struct MapHolder : PanelHolder {
    /// The width of the details, at the right of the screen.
    static constexpr float kDetailsWidth = 720;

    Widget* inspectPanel = nullptr;
    ScrollView* map_Scroll = nullptr;
    /// The part of the screen in which the map shows.
    Widget* mapArea = nullptr;
    Widget* details = nullptr;
    Label* title_Txt = nullptr;
    EnemyArmyList* armyInfoView_Rect = nullptr;
    Label* tier_Txt = nullptr;
    Image* tier_Img = nullptr;
    RewardRow* rewards_Rect = nullptr;
    Button* inspect_Btn = nullptr;
    Button* back_Btn = nullptr;

    Widget* preparePanel = nullptr;
    Label* prepareTitle_Txt = nullptr;
    TextButton* battle_Btn = nullptr;
    Button* backPrepare_Btn = nullptr;

    /// Lays all of that out, with its canvas off. The ids start with `id`.
    void MakeMapPanel(const std::string& id, std::string_view header, const MapLayout& map);

    /// Names the selected stop, in both views.
    void SetTitle(const std::string& title) const { title_Txt->text = prepareTitle_Txt->text = title; }

    void SetRewardsInfo(Tier chestsTier, const std::vector<Reward>& rewards, bool received) const;

    /// Switches between the map and the view of the battlefield.
    void SetPreparing(bool preparing) const;
};

}  // namespace muster
