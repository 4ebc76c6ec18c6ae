/*
 * Builds the widgets of the campaign map and the flags shop, and moves the flags bar between its
 * places. LayOut loads the map's road, makes the panel, then adds the highlight, the level buttons
 * and the tutorial hands, storing pointers that LevelsPanel works with. There is a single flags
 * bar, built under the map's parent; SetFlagsParentBasedOnID hangs it under another parent when
 * the screen changes.
 */
#include "ui/levels/levels_gui.h"

namespace muster {
namespace {

// clang-format off
/// Its pivot is the middle of the medal under the crown, which is what stands on the road.
Node<Button> LevelButton(std::size_t number) {
    return Pressable().Size(140, 150).Pivot({0.5f, 0.41f}).With({
        Text(std::to_string(number), 52).At(kTop, 0, -88).Size(84, 62),
    });
}

void InitLevelsButtons(Levels_Gui& levels_Gui, const MapLayout& map, std::size_t levelCount) {
    // The buttons join LevelButtons in level order, and LevelsPanel uses the position there as the
    // level's index. Index 0 bears the number 1.
    for (std::size_t level = 0; level < levelCount; ++level) {
        const Vec2 stop = map.Stop(level);
        LevelButton(level + 1).At(kTop, stop.x, stop.y).BIND(levels_Gui.LevelButtons).In(*levels_Gui.map_Scroll);
    }
}

Node<Widget> TutorialIndicator(float x) {
    const Node<Widget> hand = Group().At(x, 0).Size(0).Angle(-100).With({TapHint()});
    hand->name = "Tutorial Indicator";
    return hand;
}

Node<Widget> FlagsBar(Levels_Gui& levels_Gui) {
    // The bar has no size of its own and its parts stand around its origin, so it fits under any
    // of its parents. The plus and the "-1" share the right end, as SetFlagsParentBasedOnID shows
    // one or the other.
    return Group().Size(0).With({
        Pressable("plate").Size(480, 92).BIND(levels_Gui.flags_Btn).With({
            Make<ProgressBar>("bar_red").Inset(70, 17, 84, 17)
                .EXPOSE(fill, levels_Gui.flagsForeGround).EXPOSE(label, levels_Gui.flags_Txt),
            Picture("flag").At(kMidLeft, 36, 4).Size(108),
            Picture("button_plus").At(kMidRight, -38, 0).Size(88).Bind(levels_Gui.flagsPlus),
            Text("-1", theme::kLarge).At(kMidRight, -48, 0).Size(70, 64).Tint(theme::kBad).BIND(levels_Gui.flagsMinus_Txt),
        }),
        Text("", theme::kBody).Pivot(kMidRight).At(-266, 0).Size(170, 56).Align(kMidRight).BIND(levels_Gui.flagsTime_Txt),
    });
}

}  // namespace

void LayOut(Levels_Gui& levels_Gui, std::size_t levelCount) {
    const MapLayout map = MapLayout::Load("campaign", levelCount);
    levels_Gui.MakeMapPanel("levels_Gui", "Campaign", map);
    Node(*levels_Gui.tier_Txt).BIND(levels_Gui.levelTier_Txt);

    // Shares its parent and anchor with the level buttons, so LevelsPanel can place it by copying
    // a button's localPosition.
    Group().At(kTop).Size(0).Bind(levels_Gui.selectionHighlight).In(*levels_Gui.map_Scroll).With({
        Picture("glow").Size(400).Tint(Color::Hex(0xFFF3B0)),
        Rays(Color::Hex(0xFFFFFF), 440),
    });
    InitLevelsButtons(levels_Gui, map, levelCount);

    Group().At(kTopRight, -280, -66).Size(0).Bind(levels_Gui.flagsParentInspect_Rect).In(*levels_Gui.inspectPanel)
        .With({FlagsBar(levels_Gui).Bind(levels_Gui.flags_Rect)});
    // The scale sits on the parent, so the bar shrinks by being moved here: its 480 wide plate
    // takes about 422.
    Group().At(kTopRight, -250, -66).Size(0).Scale(0.88f).Bind(levels_Gui.flagsParentPrepare_Rect)
        .In(*levels_Gui.preparePanel);

    TutorialIndicator(-150).Bind(levels_Gui.inspectIndicator).In(*levels_Gui.inspect_Btn);
    AddNodes(*levels_Gui.battle_Btn, {
        Picture("flag").At(kMidRight, -66, 8).Size(84),
        TutorialIndicator(-176).Bind(levels_Gui.battleIndicator),
    });
    // The wider inset on the right leaves room for the flag picture.
    Node(*levels_Gui.battle_Btn->label).Inset(30, 8, 100, 20);
}

void LayOut(FlagsShop_Gui& flagsShop_Gui) {
    flagsShop_Gui.MakePanel("flagsShop_Gui", CanvasLayer::Dialog).Hidden().With({
        Dimmer(),
        Make<OfferDialog>("More Flags", "Every battle takes a flag. Get more right now!", "flag")
            .EXPOSE(buy, flagsShop_Gui.flagsBuy_Btn)
            .EXPOSE(watch, flagsShop_Gui.flagsAdWatch_Btn)
            .EXPOSE(close, flagsShop_Gui.closeFlagShop_Btn),
    });
}
// clang-format on

void Levels_Gui::SetFlagsParentBasedOnID(FlagsPlace place) const {
    // The order must match the enumerators of FlagsPlace, whose value is the index. The results
    // parent is not made in this layout: LevelsPanel sets it, and must do so before Results is
    // asked for.
    const std::array parents{flagsParentInspect_Rect, flagsParentPrepare_Rect, flagsParentResults_Rect};
    Node(*flags_Rect).In(*parents.at(static_cast<std::size_t>(place)));

    const bool isOnResults = place == FlagsPlace::Results;
    flags_Btn->interactable = !isOnResults;
    flagsPlus->SetActive(!isOnResults);
    flagsMinus_Txt->SetActive(isOnResults);
}

}  // namespace muster
