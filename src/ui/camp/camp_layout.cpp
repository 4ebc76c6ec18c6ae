/*
 * Builds the camp screen as a widget tree and fills Camp_Gui with pointers to the widgets that
 * other code changes. LayOut joins the pieces returned by the helper functions into one panel and
 * then hangs the field hints below it. MenuButton::Build and SlotButton::Build make the insides of
 * two kinds of button used in that tree. Many texts and states that depend on the game start empty
 * or hidden here, for CampPanel and others to set.
 */
#include "engine/gui/pointer_area.h"
#include "ui/camp/camp_gui.h"
#include "ui/camp/focus_ribbon.h"

namespace muster {

// clang-format off
namespace {

// CampPanel sets the mode buttons 200 apart, so a side of 176 leaves 24 between them; a side above
// 200 would make them overlap.
constexpr float kModeSide = 176;
constexpr float kMenuSide = 128;

Node<Widget> Header(Camp_Gui& camp_Gui) {
    return Group().With({
        Make<ProfileBadge>().At(kTopLeft, 320, -76).BIND(camp_Gui.profile)
            .EXPOSE(playerName, camp_Gui.campName_Txt)
            .EXPOSE(trophies, camp_Gui.campTrophies_Txt)
            .EXPOSE(playerLevel, camp_Gui.campPlayerLevel_Txt)
            .EXPOSE(experience->label, camp_Gui.campExpInfo_Txt)
            .EXPOSE(experience->fill, camp_Gui.campExpForeground),
        GoldCounter().BIND(camp_Gui.gold_Btn).EXPOSE(amount, camp_Gui.gold_Txt),
        GemsCounter().BIND(camp_Gui.gems_Btn).EXPOSE(amount, camp_Gui.gems_Txt),
        Pressable("menu_settings").At(kTopRight, -76, -66).Size(104).BIND(camp_Gui.settings_Btn),
    });
}

Node<Image> Power(Camp_Gui& camp_Gui) {
    // The power plate is not in the menus group, so it stays in view when CampPanel::Init hides
    // that group for level editing.
    return Picture("plate").At(kTop, 0, -66).Size(270, 84).BIND(camp_Gui.power).With({
        Picture("power").At(kMidLeft, 18, 0).Size(108),
        Text("", 52).Inset(74, 10, 24, 10).BIND(camp_Gui.campArmy_Txt),
    });
}

Node<Widget> ArmyTools(Camp_Gui& camp_Gui) {
    // The group is a point without size from which the buttons hang by their offsets. The slots
    // are 108 high and 116 apart, which leaves 8 between them. Their numbers appear again in the
    // question asked before an army is cleared.
    return Group().At(kTopLeft, 84, -250).Size(0).With({
        Pressable<SlotButton>(1).At(0, 0).BIND(camp_Gui.loadGrid1_Btn),
        Pressable<SlotButton>(2).At(0, -116).BIND(camp_Gui.loadGrid2_Btn),
        Pressable<SlotButton>(3).At(0, -232).BIND(camp_Gui.loadGrid3_Btn),
        IconButton("button_round_wood", camp_Gui.allVisible).At(0, -366).BIND(camp_Gui.troopCanvasVisibility_Btn),
        IconButton("button_round_wood", camp_Gui.resetGrid).At(0, -478).BIND(camp_Gui.resetGrid_Btn),
    });
}

Node<Widget> Menus(Camp_Gui& camp_Gui) {
    // The three mode buttons get no place of their own and lie on one spot until
    // CampPanel::SetModeButtons spreads them. It also swaps in the locked sprites, so those given
    // here are only a start. The two count badges hang on their buttons and are hidden with them.
    return Group().With({
        Pressable<MenuButton>("menu_shop", "Shop", kMenuSide).At(kTopRight, -96, -208).BIND(camp_Gui.shop_Btn),
        Pressable<MenuButton>("menu_extras", "Extras", kMenuSide).At(kTopRight, -96, -362).BIND(camp_Gui.extras_Btn),
        Pressable<MenuButton>("menu_leaderboard", "Ranking", kMenuSide).At(kTopRight, -96, -516)
            .BIND(camp_Gui.leaderboard_Btn),
        Pressable<MenuButton>("menu_collection", "Troops", 156.0f).At(kBottomLeft, 112, 120)
            .BIND(camp_Gui.collection_Btn).With({
                Make<Badge>().At(kTopLeft, 16, -16).BIND(camp_Gui.upgradeIndicatorCollection)
                    .EXPOSE(label, camp_Gui.upgradeIndicatorCollection_Txt),
            }),
        Pressable<MenuButton>("menu_upgrade", "Upgrade", 156.0f).At(kBottomLeft, 292, 120)
            .BIND(camp_Gui.upgrade_Btn).With({
                Make<Badge>().At(kTopLeft, 16, -16).BIND(camp_Gui.upgradeIndicator)
                    .EXPOSE(label, camp_Gui.upgradeIndicator_Txt),
            }),
        Group().At(kBottom, 0, 128).Size(0).With({
            Pressable<MenuButton>(camp_Gui.arena, "Arena", kModeSide).BIND(camp_Gui.arena_Btn),
            Pressable<MenuButton>(camp_Gui.siege, "Sieges", kModeSide).BIND(camp_Gui.siege_Btn),
            Pressable<MenuButton>(camp_Gui.challenges, "Campaign", kModeSide).BIND(camp_Gui.levels_Btn),
        }),
    });
}

Node<Image> Tooltip(Camp_Gui& camp_Gui) {
    // The stats are exposed label by label. NewTroop has a sheet of its own with separate labels,
    // so filling one panel leaves the other as it is.
    return Picture("tooltip").Size(540, 424).Hidden().BIND(camp_Gui.troopInfoPanel).With({
        Picture().At(kTopLeft, 76, -46).Size(112).BIND(camp_Gui.troopInfoCard).With({
            Picture().Inset(8).BIND(camp_Gui.troopInfoArmy_Img),
        }),
        Text("", 44).At(kTopLeft, 272, -56).Size(250, 60).Align(kMidLeft).BIND(camp_Gui.troopInfoName_Txt),
        Text("", 34).At(kTopRight, -80, -56).Size(110, 50).Align(kMidRight).Tint(theme::kGold)
            .BIND(camp_Gui.troopInfoLevel_Txt),
        Make<StatSheet>(2).Inset(16, 104, 16, 16).BIND(camp_Gui.troopInfoStats)
            .EXPOSE(cost->value, camp_Gui.troopInfoCost_Txt)
            .EXPOSE(availability->value, camp_Gui.troopInfoAvailability_Txt)
            .EXPOSE(damage->value, camp_Gui.troopInfoDamage_Txt)
            .EXPOSE(dps->value, camp_Gui.troopInfoDPS_Txt)
            .EXPOSE(health->value, camp_Gui.troopInfoHealth_Txt)
            .EXPOSE(hitSpeed->value, camp_Gui.troopInfoHitSpeed_Txt)
            .EXPOSE(range->value, camp_Gui.troopInfoRange_Txt)
            .EXPOSE(speed->value, camp_Gui.troopInfoSpeed_Txt),
    });
}

Node<Image> ResetQuestion(Camp_Gui& camp_Gui) {
    // The dimmer is what gets bound, so showing or hiding it takes the dialog along. The question
    // stays empty until CampPanel::SetLoadButtons writes the number of the selected army into it.
    return Dimmer().Hidden().BIND(camp_Gui.resetGridConfirmPanel).With({
        Make<Dialog>("Clear Army", Vec2(880, 500)).With({
            Text("", theme::kLarge).Row(kCenter, 40, 170, 110).Wrap().Ink(theme::kInk).BIND(camp_Gui.infoConfirm_Txt),
            RaisedButton("button_green", "Clear").At(kBottom, 0, 116).BIND(camp_Gui.resetGridConfirm_Btn),
            CloseButton().BIND(camp_Gui.closeResetGridConfirm_Btn),
        }),
    });
}

Node<Image> NewTroop(Camp_Gui& camp_Gui) {
    return Dimmer().Hidden().BIND(camp_Gui.newTroopPanel).With({
        Make<Dialog>("New Troop!", Vec2(1240, 820), "panel_slate").At(0, -10).With({
            Rays(theme::kGold.WithAlpha(0.7f), 700).At(-330, 30),
            Make<TroopCard>().At(-330, 30).Scale(1.45f).BIND(camp_Gui.troopCard_Rect),
            Text("", theme::kLarge).At(250, 262).Size(560, 60).Tint(theme::kGold).BIND(camp_Gui.troopInfo_Txt),
            Make<StatSheet>(2).At(250, 0).Size(600, 440).BIND(camp_Gui.troopStats)
                .EXPOSE(cost->value, camp_Gui.troopCost_Txt)
                .EXPOSE(availability->value, camp_Gui.troopAvailability_Txt)
                .EXPOSE(damage->value, camp_Gui.troopDamage_Txt)
                .EXPOSE(dps->value, camp_Gui.troopDps_Txt)
                .EXPOSE(health->value, camp_Gui.troopHealth_Txt)
                .EXPOSE(hitSpeed->value, camp_Gui.troopHitSpeed_Txt)
                .EXPOSE(range->value, camp_Gui.troopRange_Txt)
                .EXPOSE(speed->value, camp_Gui.troopSpeed_Txt),
            RaisedButton("button_green", "Continue").At(kBottom, 0, 100).BIND(camp_Gui.closeNewTroop_Btn),
        }),
    });
}

/// The hints that stand on the field. They hang below the panel, so that they are hidden with it.
void LayOutFieldHints(Camp_Gui& camp_Gui) {
    // The hints need thisPanel, so LayOut calls this function only after it has made the panel.
    GameObject& field = camp_Gui.thisPanel->CreateChild("Field hints");
    FieldMarker(field).Hidden().BIND(camp_Gui.canvasTutorial).With({
        Animated("hand").BIND(camp_Gui.dragTroop_skeletonAnimation),
        Text("Drag", theme::kBody).At(20, -200).Size(200, 50).BIND(camp_Gui.dragCaption),
    });
    // The ribbon lies beside the frame of the arrow rather than in it, so that it springs up about its own middle.
    FieldMarker(field).Hidden().BIND(camp_Gui.focusTroop_Rect).With({
        Make<Ribbon>("ribbon_gold", "New Troop!", 520.0f).PointsTheWay().BIND(camp_Gui.focusTroop_Ribbon),
        Group().BIND(camp_Gui.focusTroopPanel_Rect).With({
            Picture("arrow_down").At(0, -10).Size(96).PointsTheWay().Having<Bob>(),
        }),
    });
    // Both pointers are filled by the bindings above, so the component can be added only after the
    // markers are built. It is given the frame because the ribbon is not a child of it.
    camp_Gui.focusRibbon = &camp_Gui.focusTroop_Ribbon->Add<FocusRibbon>(*camp_Gui.focusTroopPanel_Rect);
}

}  // namespace

void MenuButton::Build() {
    // The caption grows with the button: a side of 128 gives a size of 28.88, and a side of 176
    // gives 38.96.
    const float fontSize = side * 0.21f + 2;
    Image* plate = nullptr;
    Label* caption = nullptr;
    Node(*this).Size(side).With({
        AttentionMark().Hidden().PART(mark),
        Make<ProgressBar>("bar_green").At(kTop, 0, 16).Size(150, 44).Hidden().PART(progress),
        // The name stands on a plate, so that the labels of the camps pass beneath it instead of through its letters.
        Picture("plate").At(kBottom, 0, -6).Bind(plate),
        Text(text, fontSize).Row(kBottom, -6, 48, -14).Bind(caption),
    });
    // The width of the text is known only once the caption exists, so the plate is sized last. It
    // gets half a font size to spare on either side: a caption 70 wide on a button of 128 gives a
    // plate 98.88 wide.
    plate->SetSize({caption->Layout().extent.x + fontSize, 48});
}

void SlotButton::Build() {
    // The shade comes before the texts, so it darkens the face of the button and leaves the number
    // readable above it.
    Node(*this).Size(108).With({
        Picture("button_slate").PART(shade),
        Text("Army", 24).Row(kTop, -26, 28, 10),
        Text(std::to_string(number), 52).Row(kCenter, -9, 54, 10),
    });
}

void LayOut(Camp_Gui& camp_Gui) {
    // Later children lie over earlier ones. The field surface comes first, so that the buttons
    // above it get their presses, and the dialogs come last, to cover the menus.
    // CampPanel::SetInputOnTop moves the surface at run time.
    camp_Gui.MakePanel("camp_Gui", CanvasLayer::Camp).With({
        Make<PointerArea>().BIND(camp_Gui.fieldSurface),
        Group().BIND(camp_Gui.menus).With({Header(camp_Gui), ArmyTools(camp_Gui), Menus(camp_Gui)}),
        Power(camp_Gui),
        Tooltip(camp_Gui),
        ResetQuestion(camp_Gui),
        NewTroop(camp_Gui),
    });
    LayOutFieldHints(camp_Gui);
}
// clang-format on

}  // namespace muster
