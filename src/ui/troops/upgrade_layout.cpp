/*
 * Builds the upgrade screen's widgets and works out where each card of the grid belongs. `LayOut`
 * puts together the trees made by the helper functions, which store the widgets they create in the
 * fields of `Upgrade_Gui`; those fields are null until then, so it has to run before anything else
 * uses them. The cards are added last, one per kind, all at the top of the scroller. Their real
 * places come from `GridSlot`, which also determines how far the grid scrolls.
 */
#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "ui/rewards/reward_widgets.h"
#include "ui/troops/upgrade_gui.h"

namespace muster {
namespace {

constexpr int kColumns = 5;
// The cell that slots and scroll height are computed from, before the cards are scaled.
const Vec2 kCardSize{260, 360};
/// The rows overlap by this much, which the cards' scale makes up for.
constexpr float kRowOverlap = 10;
// At this scale a cell 360 high is drawn 334.8 high. The rows are 350 apart, so about 15 units
// stay free between them.
constexpr float kCardScale = 0.93f;
constexpr float kBottomMargin = 20;

/// Sets off its `SparkleBurst` again and again while it is shown.
class Fireworks : public Component {
public:
    // Started on enabling and not on construction, because the panels that hold it begin hidden.
    void OnEnable() override { StartRoutine(Repeat()); }

private:
    Routine Repeat() {
        // The loop may be endless only because it waits on each pass; without the `co_await` it
        // would never hand control back.
        while (true) {
            // The cast is unchecked, so this component may be added only to a `SparkleBurst`, as
            // `Celebration` does.
            static_cast<SparkleBurst&>(Object()).Burst(theme::kGold, 760);
            co_await Seconds(1.4f);
        }
    }
};

// clang-format off
Node<Widget> GridView(Upgrade_Gui& upgrade_Gui) {
    return Group().BIND(upgrade_Gui.upgradeViewPanel).With({
        Backdrop("backdrop_slate"),
        Group().Inset(0, kHeaderHeight, 0, 0).With({
            Frame("panel_wood").Column(kCenter, 0, 1560).With({
                Scroller(ScrollAxis::Vertical).Inset(30, 140, 30, 36).BIND(upgrade_Gui.upgradeView_Rect),
                RaisedButton("button_blue", "").At(kTop, 0, -84).Size(700, 96).BIND(upgrade_Gui.orderBy),
            }),
        }),
    });
}

Node<Widget> AbillityInfo(Upgrade_Gui& upgrade_Gui) {
    // Text and picture start empty; `SetUpgradeCardPanel` fills them whenever the card is drawn.
    return Group().Hidden().BIND(upgrade_Gui.abillityInfoPanel).With({
        Dimmer(),
        Make<Dialog>("", Vec2(900, 600)).EXPOSE(title->label, upgrade_Gui.abillityInfo_Txt).With({
            Picture().At(0, 80).Size(220).BIND(upgrade_Gui.abillityInfo_Img),
            Text("", 42).Row(kBottom, 160, 190, 80).Wrap().Ink(theme::kInk)
                .BIND(upgrade_Gui.abillityInfoDescription_Txt),
            CloseButton().BIND(upgrade_Gui.backAbillityInfo_Btn),
        }),
    });
}

/// A backdrop whose light and sparkles come from `place`.
Node<Image> Celebration(Vec2 place) {
    return Backdrop("backdrop_slate").With({
        Picture("glow").At(place.x, place.y).Size(1900).Tint(Color::Hex(0x2F8FF0)),
        Rays(Color::Hex(0xCFEAFF), 1500).At(place.x, place.y),
        Make<SparkleBurst>().At(place.x, place.y).Size(0).Having<Fireworks>(),
    });
}

Node<Widget> LevelUpCard(Upgrade_Gui& upgrade_Gui) {
    return Group().Hidden().BIND(upgrade_Gui.cardLevelUpPanel).With({
        Celebration({-400, 20}),
        Group().Size(1500, 1000).Having<PopIn>().With({
            Make<Ribbon>("ribbon_gold", "Troop Upgraded!", 860.0f).At(kTop, 0, -70),
            Make<TroopCard>().At(-400, 20).Scale(1.55f).KeptClear().BIND(upgrade_Gui.levelUpCard_Rect),
            Frame("panel_gold").At(280, 20).Size(780, 640).With({
                Text("", 76).Row(kTop, -84, 90, 60).Tint(theme::kGood).BIND(upgrade_Gui.infoLevelUp_Txt),
                Make<StatSheet>(2).Row(kCenter, 0, 360, 36).BIND(upgrade_Gui.levelUpStats)
                    .EXPOSE(cost->value, upgrade_Gui.levelUpCost_Txt)
                    .EXPOSE(availability->value, upgrade_Gui.levelUpAvailability_Txt)
                    .EXPOSE(damage->value, upgrade_Gui.levelUpDamage_Txt)
                    .EXPOSE(dps->value, upgrade_Gui.levelUpDps_Txt)
                    .EXPOSE(health->value, upgrade_Gui.levelUpHealth_Txt)
                    .EXPOSE(hitSpeed->value, upgrade_Gui.levelUpHitSpeed_Txt)
                    .EXPOSE(range->value, upgrade_Gui.levelUpRange_Txt)
                    .EXPOSE(speed->value, upgrade_Gui.levelUpSpeed_Txt),
                Make<ExpGauge>().At(kBottom, 0, 86).BIND(upgrade_Gui.experience)
                    .EXPOSE(playerLevel, upgrade_Gui.playerLevelLevelUpCard_Txt)
                    .EXPOSE(fill, upgrade_Gui.expForeGroundLevelUpCard)
                    .EXPOSE(info, upgrade_Gui.expInfoLevelUpCard_Txt)
                    .EXPOSE(gained, upgrade_Gui.expGainedLevelUpCard_Txt),
            }),
            RaisedButton("button_green", "Continue").At(kBottom, 0, 90).Size(400, 120)
                .BIND(upgrade_Gui.closeLevelUpCard_Btn),
        }),
    });
}

Node<Widget> PowerUp(Upgrade_Gui& upgrade_Gui) {
    return Group().Hidden().BIND(upgrade_Gui.powerUpPanel).With({
        Celebration({0, 140}),
        Group().Size(1200, 1000).Having<PopIn>().With({
            Make<Ribbon>("ribbon_gold", "Level Up!", 760.0f).At(kTop, 0, -70),
            Picture("level_up_crest").At(0, 140).Size(800, 440).KeptClear().With({
                Text("", 150).Size(180, 170).BIND(upgrade_Gui.powerPlayerLevel_Txt),
            }),
            Frame("panel_gold").At(0, -200).Size(720, 210).With({
                Picture("power").At(kMidLeft, 130, 4).Size(140),
                Text("Army Power", theme::kBody).At(70, 44).Size(420, 48).Tint(theme::kGold),
                Text("", 76).At(70, -18).Size(440, 84).Tint(theme::kGood).BIND(upgrade_Gui.powerInfo_Txt),
            }),
            RaisedButton("button_green", "Continue").At(kBottom, 0, 90).Size(400, 120)
                .BIND(upgrade_Gui.closePowerUp_Btn),
        }),
    });
}

}  // namespace

void Upgrade_Gui::LayOut() {
    Upgrade_Gui& upgrade_Gui = *this;
    const Node<Image> panel = MakePanel("upgrade_Gui", CanvasLayer::Menu).Blocking();
    panel.With({
        GridView(upgrade_Gui),
        Group().Hidden().BIND(upgrade_Gui.upgradeCardPanel).With({Stage(0), Sheet()}),
        Header("Upgrade"),
        BackButton().Hidden().BIND(upgrade_Gui.backUpgradeCard_Btn),
        AbillityInfo(upgrade_Gui),
    });
    // `abillitySection` is dereferenced here, so it has to be set before this line is reached.
    Pressable("button_info").At(kTopRight, -30, -22).Size(84).BIND(upgrade_Gui.abillityInfo_Btn).In(*abillitySection);
    MakeCanvas(CanvasLayer::Dialog).With({LevelUpCard(upgrade_Gui), PowerUp(upgrade_Gui)});
    // The screen starts out of sight, and `OpenUpgrade` turns its canvas on.
    SetCanvas(false);
    // clang-format on

    const float lastRow = GridSlot(kKindCount - 1).y;
    // Slots are card centres with y falling from the top, so half a card and a margin are added
    // below the last one. With 12 kinds the last centre is at -180 - 2 * 350 = -880, and the
    // height becomes 180 + 880 + 20 = 1080.
    upgradeView_Rect->content->SetHeight(kCardSize.y / 2 - lastRow + kBottomMargin);
    for (const Army army : AllKinds()) {
        const std::string id = fmt::format("upgrade_Gui.UpgradeRects[{}]", EnumName(army));
        // `UpgradeRects[army]` creates the map entry here, which is why the panel can later use
        // `at` for every kind.
        const Node<TroopCard> card = Pressable<TroopCard>().At(kTop).Id(id).Bind(UpgradeRects[army]);
        ButtonAnim::SetRestScale(*card.In(*upgradeView_Rect), kCardScale);
    }
}

// Returns a card's centre relative to the top middle of the content, filling rows from the left.
// Five columns share the leftover width as six equal gaps. At a width of 1500 the gap is 200 / 6 =
// 33.3, the first centre is x = -586.7, and columns are 293.3 apart. Position 7 is column 2 of row
// 1, so it lands at (0, -530).
Vec3 Upgrade_Gui::GridSlot(int position) const {
    const float width = upgradeView_Rect->Width();
    const float gap = (width - kColumns * kCardSize.x) / (kColumns + 1);
    const Vec2 first(-width / 2 + gap + kCardSize.x / 2, -kCardSize.y / 2);
    const Vec2 step(kCardSize.x + gap, kRowOverlap - kCardSize.y);
    // The division is between integers on purpose: it drops the remainder and yields the row.
    return {first + Vec2(position % kColumns, position / kColumns) * step, 0};
}

}  // namespace muster
