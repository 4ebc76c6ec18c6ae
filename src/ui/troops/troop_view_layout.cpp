/*
 * Builds the parts that troop views share, and the experience gauge. A holder makes its panel
 * first and then places Header, Stage and Sheet in it; Sheet brings in Summary and Abillity. The
 * panel has to exist by then because IdOf takes the first half of each id from thisCanvas. Labels
 * made with an empty text get their content later, when the view is filled.
 */
#include <fmt/core.h>

#include "state/army_stats.h"
#include "ui/rewards/reward_widgets.h"
#include "ui/troops/troop_view.h"

// `BIND` and `EXPOSE` for the fields of whichever holder is being laid out.
#define FIELD(member) Bind(member, IdOf(#member).c_str())
// `part` is pasted behind `whole.`, so it can be a chain such as cost->value. The member's name
// becomes part of the id, so renaming a field changes its id too.
#define FIELD_OF(part, member) Expose([](auto& whole) { return whole.part; }, member, IdOf(#member).c_str())

namespace muster {
namespace {

// The sheet's centre lies 780 / 2 + 14 = 404 from the right edge, so it covers 14 to 794. Stage
// keeps 780 + 20 = 800 free there, which leaves 6 between them.
constexpr float kSheetWidth = 780;

Node<StatTile> AbillityLine(float x) {
    return Make<StatTile>("", "").At(kBottom, x, 52).Size(226, 80);
}

}  // namespace

// clang-format off
void ExpGauge::Build() {
    Node(*this).Size(560, 96).With({
        Make<ProgressBar>("bar_blue").At(-20, 0).Size(380, 52).PART(bar),
        Make<LevelStar>().At(kMidLeft, 48, 0).Scale(0.75f)
            .Expose([](LevelStar& star) { return star.label; }, playerLevel, ".level"),
        Text("", 36).At(kMidRight, -40, 0).Size(130, 50).Align(kMidLeft).Tint(theme::kGood).PART(gained),
    });
    // These two are taken from the bar, which exists only once the tree above has been built.
    fill = bar->fill;
    info = bar->label;
}

Node<Widget> TroopView_Gui::Header(std::string_view title) {
    return Group().With({
        ScreenHeader(title),
        BackButton().FIELD(back_Btn),
        Picture("plate").At(kTopLeft, 720, -64).Size(270, 68).With({
            Text("", 36).Inset(22, 8, 22, 8).FIELD(totalCards_Txt),
        }),
        GoldCounter().FIELD(gold_Btn),
        GemsCounter().FIELD(gems_Btn),
    });
}

Node<Widget> TroopView_Gui::Stage(float leftMargin) {
    // The window holds no picture, only the sparkles, so that the troop behind the panel stays
    // visible through it.
    return Group().Inset(leftMargin, kHeaderHeight, kSheetWidth + 20, 0).With({
        Group().Inset(0, 190, 0, 224).Bind(stageWindow).With({Make<SparkleBurst>().Size(0).Bind(sparkles)}),
        Make<Ribbon>("ribbon_blue", "", 600.0f).At(kTop, 0, -84).FIELD_OF(label, name_Txt),
        Make<CardProgress>().At(kBottom, 0, 200).Size(420, 58).FIELD(cardProgress_Img),
        Pressable<PriceButton>("button_green", "gold", "Upgrade").At(kBottom, 0, 94).Size(380, 130)
            .FIELD(upgradeCard_Btn),
    });
}

Node<Image> TroopView_Gui::Sheet() {
    // FIELD_OF gives the holder direct pointers to the value labels inside the sheet's tiles, so
    // they name the same labels that `stats` writes to.
    return Frame("panel_wood").At(kMidRight, -kSheetWidth / 2 - 14, -kHeaderHeight / 2 - 4).Size(kSheetWidth, 916).With({
        Summary(),
        Make<StatSheet>(2).Row(kTop, -432, 348, 34).FIELD(stats)
            .FIELD_OF(cost->value, cost_Txt).FIELD_OF(availability->value, availability_Txt)
            .FIELD_OF(damage->value, damage_Txt).FIELD_OF(dps->value, dps_Txt)
            .FIELD_OF(health->value, health_Txt).FIELD_OF(hitSpeed->value, hitSpeed_Txt)
            .FIELD_OF(range->value, range_Txt).FIELD_OF(speed->value, speed_Txt),
        Abillity(),
    });
}

Node<Widget> TroopView_Gui::Summary() {
    // The portrait lies 12 inside the background picture, which shows as a border around it. The
    // background ends at 196 and the texts begin at 214.
    return Group().Row(kTop, -144, 216, 38).With({
        Picture().At(kMidLeft, 98, 0).Size(196, 212).FIELD(background_Img).With({
            Picture().Inset(12).FIELD(army_Img),
        }),
        Group().Inset(214, 0, 0, 0).With({
            Picture().At(kTopLeft, 30, -32).Size(60).FIELD(rarity_Img),
            Text("", 40).At(kTopLeft, 172, -32).Size(210, 52).Align(kMidLeft).FIELD(rarity_Txt),
            Picture("plate").At(kTopRight, -96, -34).Size(176, 64).With({
                Text("", 40).Inset(16, 6, 16, 6).FIELD(level_Txt),
            }),
            Text("", 30).Row(kTop, -84, 36).Align(kMidLeft).Tint(theme::kGold).FIELD(type_Txt),
            Text("", 31).Inset(0, 104, 0, 0).Align(kTopLeft).Wrap().FIELD(description_Txt),
        }),
    });
}

Node<Image> TroopView_Gui::Abillity() {
    // Adding 1 turns the index, which counts from 0, into the level that HasAbillity first
    // accepts.
    const std::string unlockText = fmt::format("Unlocks at {}", LevelText(kSpecialAbilityLevelIndex + 1));
    // The three lines are bound to one vector from left to right, the order in which ShowAbillity
    // fills them. The locked panel shares their height above the bottom and is 780 - 76 - 12 = 692
    // wide, enough to cover the 688 that they take up.
    return Picture("inset_wood").Row(kBottom, 172, 260, 38).Bind(abillitySection).With({
        Picture().At(kTopLeft, 84, -82).Size(132).FIELD(abillity_Img).With({
            Picture("check").At(kBottomRight, -20, 22).Size(56).Bind(abillityUnlockedMark),
        }),
        Group().Inset(166, 14, 20, 100).With({
            Text("", 40).Row(kTop, -26, 50).Align(kMidLeft).Tint(theme::kGold).FIELD(abillity_Txt),
            Text("", 31).Inset(0, 52, 0, 0).Align(kTopLeft).Wrap().FIELD(abillityDescription_Txt),
        }),
        AbillityLine(-231).FIELD(AbillitiesRects),
        AbillityLine(0).FIELD(AbillitiesRects),
        AbillityLine(231).FIELD(AbillitiesRects),
        Picture("inset_dark").Row(kBottom, 52, 88, 6).FIELD(lockedPanel).With({
            Picture("lock").At(-170, 2).Size(60),
            Text(unlockText, theme::kBody).At(36, 2).Size(330, 56).Tint(theme::kMuted),
        }),
    });
}
// clang-format on

}  // namespace muster
