/*
 * Builds the arena panel's widget tree and stores pointers to its parts in `Arena_Gui`, through
 * which the arena's logic classes fill and switch them. `LayOut` puts the stage, the trophy road,
 * the search overlay and the name form on one canvas, while the `Build` methods make the insides
 * of the repeated widgets. `SetRoadLength` has to wait until the arenas have been placed on the
 * road, because it reads their positions and scale.
 */
#include "engine/gui/text_input.h"
#include "state/player_prefs_saves.h"
#include "ui/arena/arena_gui.h"

namespace muster {

// clang-format off
namespace {

constexpr float kRoadHeight = 380;
// Inside the road group one unit is one trophy, so this factor sets how wide a trophy looks: 100
// trophies take 120 units of the scroll content.
constexpr float kRoadScale = 1.2f;
/// The room before the road's start and after its end.
constexpr float kRoadMargin = 170;
constexpr float kSlotSpacing = 214;
constexpr int kLongestName = 16;

// Shared by cards and sections so that their numbers line up. Both are placed at height 110 with
// scale 0.95, which puts the number's centre at 110 - 0.95 * 163, about -45, just under the bar
// that is centred on 0.
Node<Label> Threshold() {
    return Text("", 32).At(0, -163).Size(130, 40);
}

Node<Image> DailyWins(Arena_Gui& arena_Gui) {
    const Node<Image> frame = Frame("panel_wood").At(330, 78).Size(1160, 356).With({
        Text("", 44).Row(kTop, -52, 56, 60).Tint(theme::kGold).BIND(arena_Gui.infoTitle_Txt),
        Picture("inset_dark").Inset(30, 84, 30, 26),
    });
    for (int i = 0; i < PlayerPrefs_Saves::RewardsReceivedMax; ++i) {
        // Wins count from 1 and slots from 0. Subtracting 2 centres a row of five: -428, -214, 0,
        // 214, 428. The slots are bound in the order of wins, since `DailyWins` matches them to
        // rewards by index.
        Make<DailyRewardSlot>(i + 1).At(static_cast<float>(i - 2) * kSlotSpacing, -30).BIND(arena_Gui.RewardRects).In(*frame);
    }
    return frame;
}

Node<Widget> Stage(Arena_Gui& arena_Gui) {
    return Group().Inset(0, kHeaderHeight, 0, kRoadHeight).BIND(arena_Gui.inspectPanel).With({
        Picture("glow").At(-600, 30).Size(860).BIND(arena_Gui.arenaGlow),
        Picture().At(-600, 44).Size(480, 460).KeptClear().Having<Bob>(Vec2(0, 4)).BIND(arena_Gui.arena_Img),
        Make<Ribbon>("ribbon_red", "", 560.0f).At(-600, -212).EXPOSE(label, arena_Gui.arenaTitle_Txt),
        DailyWins(arena_Gui),
        RaisedButton("button_blue", "Ranking").At(-30, -190).Size(440, 140).BIND(arena_Gui.arenaLeaderboard_Btn).With({
            Picture("menu_leaderboard").At(kMidLeft, 70, 6).Size(96),
        }),
        Pressable("button_green").At(565, -190).Size(690, 140).BIND(arena_Gui.searchBattle_Btn).With({
            Picture("menu_arena").At(-150, 10).Size(150),
            Text("Battle!", 76).At(70, 5).Size(280, 96).Id(".label"),
        }),
    });
}

Node<Image> Road(Arena_Gui& arena_Gui) {
    // The group has no size, so its children measure from a single point, which stands for zero
    // trophies.
    const Node<Widget> road = Group().At(kBottomLeft, kRoadMargin, 104).Size(0).Scale(kRoadScale)
        .BIND(arena_Gui.rewardsTrophiesContent_Rect);
    // A section keeps a reference to its `ArenaLook`, so the loop variable must be a reference
    // into `kArenas`; a copy would be gone by the next pass.
    for (const ArenaLook& arena : kArenas) Make<RoadSection>(arena).BIND(arena_Gui.ArenaRects).In(*road);
    // The width of 1000 is only a start; `SetRoadLength` sets the real one in trophies.
    Make<ProgressBar>("bar_yellow").Pivot(kMidLeft).At(0, 0).Size(1000, 34).BIND(arena_Gui.progress_Rect).In(*road);
    Picture("trophy").Size(70).BIND(arena_Gui.Trophy_Img).In(*road);

    return Solid(theme::kSlate).Pivot(kBottom).Row(kBottom, 0, kRoadHeight).With({
        Scroller(ScrollAxis::Horizontal).BIND(arena_Gui.roadScroll).With({road}),
        Solid(theme::kInk).Row(kTop, 0, 16),
        Solid(theme::kGold).Row(kTop, 2, 6),
    });
}

Node<Image> Search(Arena_Gui& arena_Gui) {
    return Dimmer().Hidden().BIND(arena_Gui.searchBattlePanel).With({
        Make<Dialog>("Matchmaking", Vec2(860, 640), "panel_slate").With({
            Animated("loading").At(0, 76).Size(220).BIND(arena_Gui.searchAnimation),
            Text("Searching for an opponent...", 44).Row(kCenter, -88, 60, 60),
            RaisedButton("button_red", "Cancel").At(kBottom, 0, 108).BIND(arena_Gui.closeSearchBattle_Btn),
        }),
    });
}

/// It stands in the upper part of the screen, clear of a touch keyboard.
Node<Image> NameForm(Arena_Gui& arena_Gui) {
    // The block panel comes after the dialog so that it lies over the input and the close button.
    // The spinner has the same place as the Confirm button, and `NameForm::SetStateBlockPanel`
    // shows one or the other.
    const Node<Image> form = Dimmer().Hidden().BIND(arena_Gui.usernamePanel).With({
        Make<Dialog>("Choose Your Name", Vec2(980, 560)).At(0, 130).With({
            Text("Your opponents will know you by it.", theme::kBody).Row(kCenter, 118, 52, 80).Ink(theme::kInk),
            Make<TextInput>("input_field").At(0, 14).Size(760, 112).BIND(arena_Gui.usernameInputField),
            RaisedButton("button_green", "Confirm").At(kBottom, 0, 126).Size(380, 116).BIND(arena_Gui.username_Btn),
            CloseButton().BIND(arena_Gui.closeUserName_Btn),
            Group().At(kBottom, 0, 126).Size(104).BIND(arena_Gui.loadingCanvasGroup).With({
                Picture("spinner").Having<Spin>(300.0f),
            }),
        }),
        Group().Blocking().BIND(arena_Gui.blockPanel),
    });
    // The input exists only once the tree above has been built, so its settings come last.
    arena_Gui.usernameInputField->characterLimit = kLongestName;
    arena_Gui.usernameInputField->placeholder->text = "Enter a name";
    return form;
}

}  // namespace

void DailyRewardSlot::Build() {
    // The selection frame comes first and reaches 8 units past the slot, so only its rim shows.
    // The received mark comes last, to dim the picture and the amount beneath it.
    Node(*this).Size(192, 212).With({
        Picture("frame_selected").Inset(-8).PART(nextMark),
        Text("Win " + std::to_string(win), theme::kSmall).Row(kTop, -26, 36, 16),
        Picture().At(0, -2).Size(146, 130).PART(picture),
        Text("", 34).Row(kBottom, 30, 42, 16).PART(amount),
        Picture("white_round").Tint(theme::kDim.WithAlpha(0.5f)).PART(receivedMark).With({Picture("check").Size(104)}),
    });
}

void RoadCard::Build() {
    // The cream tick links the card to the bar: with the placing on the road it ends at 110 - 0.95
    // * 98, about 17, which is the bar's upper edge. The claim button covers the whole card, so a
    // press anywhere on it claims.
    Node(*this).Size(140, 164).With({
        Picture().At(0, 16).Size(116, 108).PART(picture),
        Text("", 30).Row(kBottom, 26, 36, 8).PART(amount),
        Threshold().PART(threshold),
        Solid(theme::kCream.WithAlpha(0.6f)).At(kBottom, 0, -8).Size(6, 16),
        Picture("white_round").Tint(theme::kDim.WithAlpha(0.5f)).PART(claimedMark).With({Picture("check").Size(84)}),
        Picture("lock").At(kTopRight, -14, -12).Size(48).PART(lockedMark),
        Pressable("frame_selected").Inset(-8).PART(claim_Btn).With({
            Picture("button_green").At(kTop, 0, 2).Size(124, 56).Having<Bob>(Vec2(0, 3)).With({
                Text("Claim", theme::kSmall).Inset(10, 4, 10, 12),
            }),
        }),
    });
}

void RoadSection::Build() {
    // The ground starts with no width and grows to the right from the section's origin;
    // `SetRoadLength` stretches it.
    Node(*this).Size(0).With({
        Picture("fade_down").Fit(ImageFit::Stretch).Tint(arena.color).Pivot(kMidLeft).At(0, -30).Size(0, 360).PART(ground),
        Picture(arena.picture).At(0, 4).Size(164, 160),
        Threshold().Tint(theme::kGold).PART(threshold),
    });
}

void LayOut(Arena_Gui& arena_Gui) {
    arena_Gui.MakePanel("arena_Gui", CanvasLayer::Menu).With({
        Backdrop("backdrop_slate").BIND(arena_Gui.arenaPanel).With({
            Stage(arena_Gui),
            Road(arena_Gui),
            ScreenHeader("Arena"),
            BackButton().BIND(arena_Gui.back_Btn),
            Make<ProfileBadge>().At(kTopRight, -330, -66).BIND(arena_Gui.profile)
                .EXPOSE(playerName, arena_Gui.arenaName_Txt)
                .EXPOSE(trophies, arena_Gui.arenaTrophies_Txt)
                .EXPOSE(playerLevel, arena_Gui.arenaPlayerLevel_Txt)
                .EXPOSE(experience->label, arena_Gui.arenaExpInfo_Txt)
                .EXPOSE(experience->fill, arena_Gui.arenaExpForeground),
        }),
        Search(arena_Gui),
        NameForm(arena_Gui),
    });
    arena_Gui.SetCanvas(false);
}
// clang-format on

void SetRoadLength(const Arena_Gui& arena_Gui, float trophies) {
    arena_Gui.progress_Rect->SetWidth(trophies);
    // The bar lies inside the scaled road but the content does not, so the scale is applied here:
    // 1000 trophies give 1200 + 340 = 1540 units.
    arena_Gui.roadScroll->content->SetWidth(trophies * kRoadScale + 2 * kRoadMargin);

    // Each arena's ground reaches to the next arena; the first and the last run on past the ends of the road.
    const auto& sections = arena_Gui.ArenaRects;
    for (size_t i = 0; i < sections.size(); ++i) {
        const float start = sections[i]->localPosition.x;
        const float from = i == 0 ? -Canvas::kReferenceWidth : 0;
        const float to =
            i + 1 < sections.size() ? sections[i + 1]->localPosition.x : trophies + Canvas::kReferenceWidth;
        sections[i]->ground->localPosition.x = from;
        // The distance is in road units, but the ground is a child of the scaled section, so it is
        // divided by the section's scale: arenas 380 trophies apart need a ground of 400 at scale
        // 0.95. Subtracting the negative `from` lengthens the first ground by as much as it was
        // moved to the left.
        sections[i]->ground->SetWidth((to - start) / sections[i]->localScale.x - from);
    }
}

}  // namespace muster
