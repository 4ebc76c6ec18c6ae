/*
 * Builds the widget trees of the sieges map and of the time-skip dialog, and stores pointers to
 * their parts in the two Gui structs that the sieges panel works through. The map panel has to be
 * made first, because the later pieces are put inside its parts. The kill counter is one widget,
 * built under the map's inspect panel; afterwards it is moved to another parent and given a new
 * width instead of being built again.
 */
#include <fmt/core.h>

#include <array>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "progression/siege_values.h"
#include "ui/sieges/siege_gui.h"

namespace muster {
namespace {

// clang-format off
Node<Widget> KillCounter(Siege_Gui& siege_Gui) {
    // The width equals the `Map` entry of kWidths below, so the counter looks the same before its
    // first move and after it returns to the map.
    return Group().Size(850, 64).BIND(siege_Gui.armyCount_Rect).With({
        Make<ProgressBar>("bar_red").Inset(36, 0, 0, 0).Bind(siege_Gui.armyCountBar)
            .EXPOSE(fill, siege_Gui.armyCountForeGround).EXPOSE(label, siege_Gui.armyCount_Txt),
        Picture("button_round_slate").At(kMidLeft, 30, 0).Size(88).With({
            Picture("icon_skull").At(0, 3).Size(58),
        }),
    });
}

Node<Image> CoolDown(Siege_Gui& siege_Gui) {
    return Picture("inset_dark").Row(kBottom, 84, 128).Hidden().BIND(siege_Gui.attackInfoPanel).With({
        Picture("clock").At(kMidLeft, 56, 0).Size(80),
        Text("", 42).Inset(104, 10, 270, 10).Wrap().BIND(siege_Gui.attackTime_Txt),
        RaisedButton("button_amber", "Skip").At(kMidRight, -126, 0).Size(224, 104).BIND(siege_Gui.skipAttackTime_Btn),
    });
}

/// The castles, each with a cloud adrift on the far side of the road from it.
void LayOutMap(Siege_Gui& siege_Gui, const MapLayout& map, const std::vector<SiegeValues>& sieges) {
    // The buttons are stored in the order of `sieges`, and SiegePanel uses a button's place in the
    // list as the siege's index.
    for (size_t i = 0; i < sieges.size(); ++i) {
        const std::string castle = "castle_" + ToLower(EnumName(sieges[i].environmentType));
        Pressable<SiegeButton>(castle, sieges[i].displayName).At(kTop, map.Stop(i).x, map.Stop(i).y)
            .BIND(siege_Gui.SiegeButtons).In(*siege_Gui.map_Scroll);
    }
    for (size_t i = 0; i < sieges.size(); ++i) {
        // A stop at x = -200 gets its cloud at +560, and a stop at 200 or at exactly 0 gets it at
        // -560.
        const float side = map.Stop(i).x < 0 ? 1 : -1;
        Picture(fmt::format("cloud_{}", i % 3 + 1)).At(kTop, side * 560, map.Stop(i).y - 60).Size(420, 220).Alpha(0.85f)
            .Having<Bob>(Vec2(side * 10, 0)).BIND(siege_Gui.MapClouds).In(*siege_Gui.map_Scroll);
    }
}

}  // namespace

void LayOut(Siege_Gui& siege_Gui, const std::vector<SiegeValues>& sieges) {
    const MapLayout map = MapLayout::Load("sieges", sieges.size());
    siege_Gui.MakeMapPanel("siege_Gui", "Sieges", map);
    Node(*siege_Gui.title_Txt).BIND(siege_Gui.siegeDisplayName_Txt);
    Node(*siege_Gui.tier_Txt).BIND(siege_Gui.siegeTier_Txt);
    LayOutMap(siege_Gui, map, sieges);

    CoolDown(siege_Gui).In(*siege_Gui.details);
    // A group of size 0 serves as a mere anchor point for the counter.
    Group().At(kTopRight, -470, -62).Size(0).Bind(siege_Gui.armyCountParentInspect_Rect).In(*siege_Gui.inspectPanel).With({
        KillCounter(siege_Gui),
    });
    Make<WaveStrip>().At(kTop).BIND(siege_Gui.wavesBackground).In(*siege_Gui.preparePanel).With({
        Group().At(0, 126).Size(0).Bind(siege_Gui.armyCountParentPrepare_Rect),
    });
    // The waves take the top of the battlefield's view, so the name stands under the castle.
    Node(*siege_Gui.prepareTitle_Txt->ParentWidget()).At(kBottomRight, -350, 100).Size(640, 120);
}

void LayOut(TimeSkip_Gui& timeSkip_Gui) {
    timeSkip_Gui.MakePanel("timeSkip_Gui", CanvasLayer::Dialog).Hidden().With({
        Dimmer(),
        Make<OfferDialog>("Attack Sooner", "Your troops are resting. Hurry them along:", "clock")
            .EXPOSE(buy, timeSkip_Gui.timeBuy_Btn)
            .EXPOSE(watch, timeSkip_Gui.timeAdWatch_Btn)
            .EXPOSE(close, timeSkip_Gui.closeTimeSkip_Btn),
    });
}
// clang-format on

void Siege_Gui::SetArmyCountParentBasedOnID(KillCounterPlace place) const {
    // The value of `place` indexes both arrays, so their order must follow KillCounterPlace:
    // `Prepare` is 1 and picks the prepare parent and 1000. The results parent is not made in this
    // layout; SiegePanel::FollowAttack fills it in, and that has to happen before `Results` is
    // asked for.
    const std::array parents{armyCountParentInspect_Rect, armyCountParentPrepare_Rect, armyCountParentResults_Rect};
    constexpr std::array kWidths{850.0f, 1000.0f, 900.0f};
    parents.at(static_cast<size_t>(place))->Attach(*armyCount_Rect);
    armyCount_Rect->SetWidth(kWidths.at(static_cast<size_t>(place)));
}

}  // namespace muster
