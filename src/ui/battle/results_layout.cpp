/*
 * Builds the widget tree of the battle results screen and changes the parts of it that depend on
 * the outcome. LayOut makes the panel hidden and stores pointers to its widgets in Results_Gui, so
 * it has to run before the methods after it, which follow those pointers unchecked. ResultsPanel
 * then calls SetTitle, SetRewardsPanels and, when a reward is granted, SetRewardTiles, before it
 * shows the panel. The same widgets serve battle after battle, so what one outcome switches on the
 * next has to switch off.
 */
#include "ui/battle/results_gui.h"

namespace muster {
namespace {

// clang-format off
Node<Image> Duelist(std::string_view face, Nodes parts) {
    return Picture(face).Size(440, 110).With(parts);
}

Node<Label> DuelistName() {
    return Text("", theme::kLarge).Inset(112, 10, 24, 22).Verbatim();
}

Node<LevelStar> DuelistLevel() {
    return Make<LevelStar>().At(kMidLeft, 50, 4).Scale(0.9f);
}

Node<Image> WinnersCup() {
    return Picture("trophy").At(kTop, 0, 64).Size(140).Having<Bob>(Vec2(0, 5));
}

Node<Widget> ArenaBlock(Results_Gui& results_Gui) {
    // The player stands on the left and the enemy on the right, mirrored at x -690 and 690. Both
    // get a cup here, and ResultsPanel::ShowArenaPlayers leaves only the winner's active, or
    // neither after a draw.
    return Group().With({
        Duelist("button_blue", {
            WinnersCup().BIND(results_Gui.victoryPlayer_Img),
            DuelistLevel().EXPOSE(label, results_Gui.arenaPlayerLevel_Txt),
            DuelistName().BIND(results_Gui.arenaNamePlayer_Txt_Txt),
        }).At(-690, 260),
        Duelist("button_red", {
            WinnersCup().BIND(results_Gui.victoryEnemy_Img),
            DuelistLevel().EXPOSE(label, results_Gui.arenaEnemyLevel_Txt),
            DuelistName().BIND(results_Gui.arenaNameEnemy_Txt_Txt),
        }).At(690, 260),
        Picture("plate").At(0, -296).Size(300, 88).With({
            Picture("trophy").At(kMidLeft, 44, 2).Size(104),
            Text("", 60).Inset(100, 6, 30, 6).BIND(results_Gui.trophiesReward_Txt),
        }),
    });
}

}  // namespace

void StoneItem::Build() {
    // The item has no size of its own, so its parts are placed around the point at which
    // SetRewardsStones puts it in the row.
    Node(*this).Size(0).With({
        Picture(RaritySprite("stone_", rarity)).At(0, -38).Size(116),
        Text("", 50).At(0, -116).Size(144, 56).PART(label),
    });
}

void LayOut(Results_Gui& results_Gui) {
    results_Gui.MakePanel("results_Gui", CanvasLayer::Results).Hidden().With({
        Backdrop("results_win").Alpha(0.9f).BIND(results_Gui.resultsBackground_Img),
        Rays(theme::kGold.WithAlpha(0.8f), 1100).At(0, 350).Bind(results_Gui.rays),
        Picture("panel_gold").At(0, -30).Size(1180, 500).With({
            Picture("inset_wood").Inset(48, 76, 48, 46),
            Picture("glow").At(0, 30).Size(1000, 400).Fit(ImageFit::Stretch).Tint(theme::kGold.WithAlpha(0.3f)),
            Group().At(0, -8).Size(0).Scale(1.35f).With({
                Group().At(0, 32).Size(0).BIND(results_Gui.rewards_Rect),
                Text("Stones Collected", 34).At(0, 98).Size(500, 44).Tint(theme::kGold).Bind(results_Gui.stonesTitle),
                Group().Size(0).BIND(results_Gui.rewardsStones_Rect).With({
                    Make<StoneItem>(Rarity::Common).Bind(results_Gui.stones[Rarity::Common])
                        .EXPOSE(label, results_Gui.rewardCommonStones_Txt),
                    Make<StoneItem>(Rarity::Rare).Bind(results_Gui.stones[Rarity::Rare])
                        .EXPOSE(label, results_Gui.rewardRareStones_Txt),
                    Make<StoneItem>(Rarity::Epic).Bind(results_Gui.stones[Rarity::Epic])
                        .EXPOSE(label, results_Gui.rewardEpicStones_Txt),
                    Make<StoneItem>(Rarity::Legendary).Bind(results_Gui.stones[Rarity::Legendary])
                        .EXPOSE(label, results_Gui.rewardLegendaryStones_Txt),
                }),
            }),
            Picture("tooltip").At(360, -128).Size(390, 164).BIND(results_Gui.tutorialStones).With({
                Picture("arrow_left").At(kMidLeft, -40, 0).Size(84).Having<Bob>(Vec2(8, 0)),
                Text("Every enemy you defeat drops a stone. Save them up for Stone Chests!", 30).Inset(26, 16, 26, 16).Wrap(),
            }),
        }),
        Picture().At(0, 326).Size(800, 370).KeptClear().BIND(results_Gui.results_Img).With({
            Text("", 84).At(kTop, 0, -262).Size(540, 100).BIND(results_Gui.results_Txt),
        }),
        Make<SparkleBurst>().At(0, 340).Bind(results_Gui.sparkles),
        Group().At(0, -296).Size(0).Bind(results_Gui.counter_Rect),
        ArenaBlock(results_Gui).BIND(results_Gui.arenaPanel),
        RaisedButton("button_green", "Continue").At(0, -436).Size(400, 124).BIND(results_Gui.continue_Btn),
    });
}
// clang-format on

void Results_Gui::SetTitle(BattleResult result) const {
    // Both arrays are indexed by the value of the result, so their entries must keep the order of
    // the BattleResult enumerators. A value past the third entry makes at() throw.
    constexpr std::array kBanners{"banner_victory", "banner_draw", "banner_defeat"};
    constexpr std::array kTitles{"Victory!", "Draw", "Defeat"};
    results_Img->sprite = kBanners.at(static_cast<std::size_t>(result));
    results_Txt->text = kTitles.at(static_cast<std::size_t>(result));
    // ResultsPanel::BringIn looks at whether the rays are active to decide on the sparkles, so the
    // title has to be set before the panel is brought in.
    rays->SetActive(result == BattleResult::Win);
}

void Results_Gui::SetRewardsPanels(bool completedFirstTime) const {
    rewards_Rect->SetActive(completedFirstTime);
    stonesTitle->SetActive(!completedFirstTime);
    // The stones make room for the reward tiles by moving down to y -70 and shrinking to 0.55.
    // Without tiles they stand at y 25 in full size, under the heading that is shown only then.
    rewardsStones_Rect->PlaceAt({0, completedFirstTime ? -70 : 25});
    rewardsStones_Rect->SetScale(completedFirstTime ? 0.55f : 1);
}

void Results_Gui::SetRewardTiles(const std::vector<Reward>& rewards) {
    const int count = static_cast<int>(rewards.size());
    // The list points at the tiles, so it is cleared together with them; BringIn would otherwise
    // animate destroyed ones. An empty list of rewards leaves the row empty.
    rewards_Rect->DestroyChildren();
    ResultsRewardsTRs.clear();
    for (int i = 0; i < count; ++i) {
        Make<RewardTile>()
            .At(CenteredX(i, count, 145), 20)
            .Size(130, 140)
            .Bind(ResultsRewardsTRs, "results_Gui.ResultsRewardsTRs")
            .In(*rewards_Rect)
            ->Show(rewards[i].rewardID, rewards[i].rewardNumber);
    }
}

}  // namespace muster
