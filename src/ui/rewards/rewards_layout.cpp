/*
 * Builds the widgets of the reward screen and fills them with what they are given. LayOut comes
 * first, as it binds the pointers that the Rewards_Gui methods follow; StepTile and ChestCard make
 * their own children in Build. The strip, the chest's grid and the totals are rebuilt from a list
 * each time: old tiles are destroyed, new ones are placed by index, and the view is fitted to
 * them. Balances are not looked up here but come in as `held`.
 */
#include <fmt/core.h>

#include <algorithm>

#include "army/army_inspector.h"
#include "engine/core/enum_names.h"
#include "ui/kit/general_gui.h"
#include "ui/rewards/reward_looks.h"
#include "ui/rewards/rewards_gui.h"

namespace muster {
namespace {

/// How the tiles of a sideways list lie.
struct StripShape {
    float margin;
    float spacing;

    // A lone tile goes to 100, half of the least view width of 200 in FitStrip, so it sits in the
    // middle. Otherwise tiles follow the margin: three steps lie at 77.5, 182.5 and 287.5.
    float X(int index, int count) const { return count == 1 ? 100 : margin + spacing * static_cast<float>(index); }
    // Ends with the same margin that it starts with, so three steps need 287.5 + 77.5 = 365.
    float Width(int count) const { return count == 0 ? 50 : X(count - 1, count) + margin; }
};

constexpr StripShape kSteps{77.5f, 105};
constexpr StripShape kTotals{95, 140};
constexpr float kTotalsScale = 1.55f;

void FitStrip(ScrollView& view, float contentWidth, float widestView) {
    // Only the view is clamped. The content keeps its full width, and the difference is what can
    // be scrolled.
    view.SetWidth(std::clamp(contentWidth, 200.0f, widestView));
    view.content->SetWidth(contentWidth);
    view.ScrollTo(0);
}

/// A button to go on that also takes a tap anywhere else on the screen.
Node<TextButton> TapAnywhereButton() {
    // The huge blocking group is a child of the button, so a tap that lands on it counts as a
    // press of the button.
    return RaisedButton("button_green", "Next")
        .At(kBottom, 0, 104)
        .Size(400, 124)
        .With({Group().Size(6000).Blocking()});
}

}  // namespace

// clang-format off
void LayOut(Rewards_Gui& rewards_Gui) {
    // The stage lies outside both step panels because the strip and the chest view share it;
    // RewardsPanel::SetRewardStepsPanel moves and scales it for each. The second panel starts
    // hidden, while the totals are hidden by SetTotalRewardPanel when they are built.
    rewards_Gui.MakePanel("rewards_Gui", CanvasLayer::Rewards).Hidden().With({
        Backdrop("backdrop_slate").Bind(rewards_Gui.backdrop),
        Group().At(0, 10).Size(0).Scale(1.4f).With({
            Group().Size(0).Bind(rewards_Gui.stage).With({
                Rays(theme::kGold, 680).Bind(rewards_Gui.rays),
                Picture("glow").Size(520).Alpha(0.5f),
                Picture().At(0, 30).Size(330, 300).KeptClear().BIND(rewards_Gui.reward_Img),
                Text("", 62).At(0, -160).Size(640, 76).BIND(rewards_Gui.rewardCount_Txt),
                Make<Badge>().At(120, -84).BIND(rewards_Gui.itemsLeft),
                Make<SparkleBurst>().At(0, 30).Bind(rewards_Gui.sparkles),
            }),
        }),
        Group().BIND(rewards_Gui.rewardsSteps1Panel).With({
            TapAnywhereButton().BIND(rewards_Gui.continueRewardSteps_Btn),
            Scroller(ScrollAxis::Horizontal).At(kTop, 0, -124).Size(200, 150).Scale(1.3f)
                .BIND(rewards_Gui.rewardsStep1View_Rect),
            Text("", 72).At(0, 250).Size(1200, 96).BIND(rewards_Gui.rewardName_Txt),
            Group().At(0, -40).Size(0).BIND(rewards_Gui.rewardsTotalScroll_Rect).With({
                Rays(theme::kGold.WithAlpha(0.5f), 1300),
                Picture("panel_wood").At(0, -10).Size(0, 360).Bind(rewards_Gui.totalsFrame).With({
                    Scroller(ScrollAxis::Horizontal).At(0, -6).Size(200, 190).Scale(kTotalsScale)
                        .BIND(rewards_Gui.rewardsTotalView_Rect),
                }),
                Make<Ribbon>("ribbon_gold", "You Received", 700.0f).At(0, 180).Scale(1.15f),
            }),
        }),
        Group().Hidden().BIND(rewards_Gui.rewardsSteps2Panel).With({
            TapAnywhereButton().BIND(rewards_Gui.continueRewardStepsChests_Btn),
            Make<ChestCard>().At(150, 30).BIND(rewards_Gui.rewardStep2_Rect),
            Scroller(ScrollAxis::Vertical).At(400, 10).Size(880, 680).BIND(rewards_Gui.rewardsGotScroll_Rect),
            Make<Ribbon>("ribbon_blue", "", 1000.0f).At(kTop, 0, -100).EXPOSE(label, rewards_Gui.rewardInfoTitle_Txt),
        }),
    });
}

void StepTile::Build() {
    // Has to run first, since it makes `count` and `receivedMark`, which are changed below.
    RewardTile::Build();
    Node(*this).Size(94).With({
        Picture("frame_selected").Inset(-14).Bind(currentFrame),
        Picture().At(kBottom, 0, -2).Size(46).Bind(numberBadge),
    });
    // The label that shows an amount on a plain tile moves into the badge, where it shows the
    // number of the step.
    Node(*count).Inset(6).In(*numberBadge);
    Node(*receivedMark).Size(46);
}

void ChestCard::Build() {
    // The card and its details are separate groups so that the card can leap while the details
    // only fade. Whatever should fade along has to be put under `details`.
    Node(*this).Size(0).With({
        Group().Size(0).Bind(card).With({
            Rays(theme::kCream, 860).Bind(rays),
            Picture("shadow").At(0, -12).Size(410, 510),
            Picture().Size(340, 440).KeptClear().Bind(face).With({
                Picture().Inset(20, 30, 20, 70).Bind(icon),
                Picture().Bind(frame),
                Text("", 84).Row(kBottom, 76, 96, 24).PART(count),
            }),
        }),
        Group().Pivot(kMidLeft).At(220, 0).Size(540, 380).Bind(details).With({
            Text("", 84).Row(kCenter, 120, 100).Align(kMidLeft).PART(title),
            Text("", theme::kTitle).Row(kCenter, 40, 66).Align(kMidLeft).PART(kind),
            Text("", theme::kLarge).Row(kCenter, -50, 58).Align(kMidLeft).PART(level),
            Make<CardProgress>().Pivot(kMidLeft).At(kMidLeft, 0, -124).Size(440, 68).PART(progress),
        }),
    });
}
// clang-format on

void StepTile::ShowStep(std::string_view rewardID, int stepNumber) {
    // Show also writes a count, here \"x0\", so the step number has to be set after it.
    Show(rewardID, 0);
    count->SetNumber(stepNumber);
}

void StepTile::SetPlace(int place) {
    // Only steps to come are dimmed. A tile can go from one state to another, so each part is set
    // either way and nothing is left over from the last place.
    alpha = place > 0 ? 0.5f : 1;
    receivedMark->SetActive(place < 0);
    numberBadge->sprite = place < 0 ? "badge_green" : "badge_slate";
    currentFrame->SetActive(place == 0);
}

void ChestCard::ShowItem(const RewardItem& item, Rarity rarity) {
    face->sprite = rarity == Rarity::None ? "panel_gold" : GetBackGroundUpgradeBasedOnRarity(rarity);
    frame->sprite = RaritySprite("card_frame_", rarity);
    icon->sprite = GetRewardSpriteBasedOnID(item.rewardID);
    count->text = TimesText(item.count);
    // The panel reads the colour of `kind` back to tint the backdrop's rays and sparkles, so this
    // has to be set before SetMood is called for the card.
    kind->color = rays->color = GetColorBasedOnID(item.rewardID, rarity);
}

void ChestCard::ShowCurrency(const RewardItem& item, int held) {
    ShowItem(item, Rarity::None);
    title->text = item.rewardID;
    kind->text = item.rewardID + " Pack";
    level->text = "Your " + item.rewardID;
    // A currency has no goal to fill up to, so the bar stays empty and only shows the balance. The
    // arrow and the mark are switched off because the same card may have shown a troop before.
    progress->fill->fillAmount = 0;
    progress->label->SetNumber(held);
    progress->readyArrow->SetActive(false);
    progress->readyMark->SetActive(false);
}

void ChestCard::ShowTroop(const RewardItem& item, const ArmyInspector& troop, int held) {
    ShowItem(item, troop.rarity);
    title->text = troop.name;
    kind->text = EnumName(troop.rarity);
    level->text = fmt::format("Level {}", troop.level);
    // `held` is the balance as revealed so far. The saves already contain the whole hand-out, so a
    // count read from them would give away later items.
    progress->Show(troop.rarity, troop.level, held);
}

void Rewards_Gui::SetRewardsSteps(const std::vector<Reward>& steps) {
    const int count = static_cast<int>(steps.size());
    rewardsStep1View_Rect->content->DestroyChildren();
    // The tiles were just destroyed with the content's children, so their pointers have to go too.
    // The new ones are added in step order, which lets the panel find a tile by the index of its
    // step.
    RewardsStep1TRs.clear();
    for (int i = 0; i < count; ++i) {
        Make<StepTile>()
            .At(kMidLeft, kSteps.X(i, count), 0)
            .Bind(RewardsStep1TRs, "rewards_Gui.RewardsStep1TRs")
            .In(*rewardsStep1View_Rect)
            ->ShowStep(steps[i].rewardID, i + 1);
    }
    SetRewardsStep1ViewSize(kSteps.Width(count));
}

void Rewards_Gui::SetRewardsStep1ViewSize(float xSize) const {
    // Nine steps need 995 and fit; a tenth makes it 1100, and the strip scrolls.
    FitStrip(*rewardsStep1View_Rect, xSize, 1000);
}

void Rewards_Gui::SetRewardGotContent(const std::vector<RewardItem>& items) const {
    constexpr float kTileWidth = 196;
    constexpr float kRowHeight = 226;
    const int count = static_cast<int>(items.size());
    // Rounds up to whole rows of four: 5 items take 2 rows, 8 also take 2, and none take 0.
    const int rows = (count + 3) / 4;
    Widget& content = *rewardsGotScroll_Rect->content;
    content.DestroyChildren();
    // The view takes the height of all its rows, so three rows make it 678 high. The content is
    // given the same height, and the tiles are measured down from its top.
    rewardsGotScroll_Rect->SetHeight(kRowHeight * static_cast<float>(rows));
    content.SetHeight(rewardsGotScroll_Rect->Height());
    for (int i = 0; i < count; ++i) {
        const int row = i / 4;
        // The offset is to the middle of a row: -113 for the first and -339 for the second. In a
        // width of 880 the columns are 196 + 96 / 5 = 215.2 apart.
        RewardTile& tile = *Make<RewardTile>()
                                .At(kTop, ColumnX(i, content.Width(), kTileWidth), -kRowHeight * (row + 0.5f))
                                .Size(kTileWidth, kRowHeight - 20)
                                .Id(fmt::format("rewards_Gui.RewardsGotTRs[{}]", i))
                                .In(content);
        tile.Show(items[i].rewardID, items[i].count);
        SpringUp(tile, 0.05f * static_cast<float>(i));
    }
}

void Rewards_Gui::SetTotalRewardPanel(const std::vector<RewardItem>& totalRewards) {
    const int count = static_cast<int>(totalRewards.size());
    // Built at the time of the credit but kept hidden until the panel has gone through the steps
    // and calls ShowTotals.
    rewardsTotalScroll_Rect->SetActive(false);
    rewardsTotalView_Rect->content->DestroyChildren();
    RewardsTotalTRs.clear();
    for (int i = 0; i < count; ++i) {
        Make<RewardTile>()
            .At(kMidLeft, kTotals.X(i, count), -7.5f)
            .Size(128, 146)
            .Bind(RewardsTotalTRs, "rewards_Gui.RewardsTotalTRs")
            .In(*rewardsTotalView_Rect)
            ->Show(totalRewards[i].rewardID, totalRewards[i].count);
    }
    SetRewardsTotalViewSize(kTotals.Width(count));
}

void Rewards_Gui::SetRewardsTotalViewSize(float xSize) const {
    FitStrip(*rewardsTotalView_Rect, xSize, 1100);
    // The list is drawn enlarged, so its width is scaled before the border is added. Three tiles
    // need 470 * 1.55 + 56 = 784.5 and get the least width of 900; four need 610 and get 1001.5.
    totalsFrame->SetWidth(std::max(rewardsTotalView_Rect->Width() * kTotalsScale + 56, 900.0f));
}

}  // namespace muster
