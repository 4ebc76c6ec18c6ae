/*
 * Builds a map screen with two pages in one panel: an inspection page with the map, enemy army and
 * rewards, and a preparation page with the battle button. MakeMapPanel has to run first, since it
 * binds the widget pointers that the other methods use without checking; SetRewardsInfo then fills
 * the reward area and SetPreparing switches between the pages.
 */
#include "ui/campaign/map_holder.h"

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

// Gives the headings of the details column one look. It returns the node, so a caller can place it
// and override a setting, as the tier caption does with its alignment.
Node<Label> Caption(std::string_view text) {
    return Text(text, theme::kBody).Align(kMidLeft).Tint(theme::kGold);
}

}  // namespace

// clang-format off
void MapHolder::MakeMapPanel(const std::string& id, std::string_view header, const MapLayout& map) {
    // Both ribbons are made ahead of the tree and held in variables, because their inner labels
    // are needed once the tree is complete.
    const Node<Ribbon> title = Make<Ribbon>("ribbon_red", "", 680.0f);
    const Node<Ribbon> prepareTitle = Make<Ribbon>("ribbon_red", "", 680.0f);
    MakePanel(id, CanvasLayer::Menu).With({
        Group().Blocking().Bind(inspectPanel).With({
            Group().Inset(0, kHeaderHeight - 16, kDetailsWidth - 24, 0).Bind(mapArea).With({
                MapView(map).Bind(map_Scroll).Id(id + ".map_Scroll"),
            }),
            Picture("shadow").Column(kMidRight, -kDetailsWidth / 2, kDetailsWidth + 90, -60),
            Frame("panel_wood").Column(kMidRight, 40 - kDetailsWidth / 2, kDetailsWidth + 80, -60),
            Group().Column(kMidRight, 12 - kDetailsWidth / 2, kDetailsWidth - 72).Bind(details).With({
                title.At(kTop, 0, -208),
                Caption("Enemy Army").Row(kTop, -288, 46, 10),
                Make<EnemyArmyList>().Inset(0, 314, 0, 352).Bind(armyInfoView_Rect).Id(id + ".armyInfoView_Rect"),
                Caption("Rewards").Row(kBottom, 320, 46, 10),
                Caption("").Pivot(kMidRight).At(kBottomRight, -66, 320).Size(200, 46).Align(kMidRight).Bind(tier_Txt),
                Picture().At(kBottomRight, -32, 322).Size(56).Bind(tier_Img),
                Make<RewardRow>().Row(kBottom, 222, 142).Bind(rewards_Rect).Id(id + ".rewards_Rect"),
                RaisedButton("button_green", "Inspect").At(kBottom, 0, 78).Size(420, 120)
                    .Bind(inspect_Btn).Id(id + ".inspect_Btn"),
            }),
            ScreenHeader(header),
            BackButton().Bind(back_Btn).Id(id + ".back_Btn"),
        }),
        Group().Hidden().Bind(preparePanel).With({
            BackButton().Bind(backPrepare_Btn).Id(id + ".backPrepare_Btn"),
            prepareTitle.At(kTop, 0, -76),
            RaisedButton("button_green", "Battle!").At(kBottom, 0, 104).Size(440, 140)
                .Bind(battle_Btn).Id(id + ".battle_Btn"),
        }),
    });
    // clang-format on
    title_Txt = title->label;
    prepareTitle_Txt = prepareTitle->label;
    // Widget ids carry the panel's own id as a prefix, so panels built with different ids don't
    // clash.
    title_Txt->id = id + ".title_Txt";
    // Possible only after the tree is built, as Bind is what fills `battle_Btn`.
    battle_Btn->label->fontSize = 64;
    thisPanel->sprite = "backdrop_wood";
    SetCanvas(false);
}

void MapHolder::SetRewardsInfo(Tier chestsTier, const std::vector<Reward>& rewards, bool received) const {
    tier_Txt->text = Ui_Manager::GetTierTitle(chestsTier);
    // The sprite's name is the tier's enumerator in lower case, so renaming an enumerator means
    // renaming its picture too.
    tier_Img->sprite = ToLower(EnumName(chestsTier));
    rewards_Rect->Show(rewards, received);
}

// Exactly one of the two pages is active after each call. The panel's wooden backdrop belongs to
// the inspection page and is switched off along with it, so that it doesn't fill the screen behind
// the preparation page.
void MapHolder::SetPreparing(bool preparing) const {
    thisPanel->enabled = !preparing;
    inspectPanel->SetActive(!preparing);
    preparePanel->SetActive(preparing);
}

}  // namespace muster
