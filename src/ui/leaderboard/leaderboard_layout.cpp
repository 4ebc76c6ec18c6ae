/*
 * Lays out the leaderboard and fills its global list with rows. `LayOut` must run first, since it
 * binds the pointers that `InitLeaderBoardGlobal` uses. The lists and the view of another player's
 * army are siblings in one panel, so either can be hidden without the other. Rows are made on
 * demand, kept for reuse and shown or hidden by count; their names, levels and trophies are
 * written separately.
 */
#include "engine/gui/pointer_area.h"
#include "ui/kit/tabs.h"
#include "ui/leaderboard/leaderboard_gui.h"

namespace muster {

// clang-format off
namespace {

constexpr int kMedals = 3;
// The wooden frame is 76 wider, 1816, and the scroller's inset of 28 on each side leaves 1760, so
// a row has 10 units free at either end.
constexpr float kRowWidth = 1740;
constexpr float kListMargin = 10;

Node<Widget> Notice(std::string_view glyph, std::string_view text) {
    return Group().With({
        Picture(glyph).At(0, 70).Size(180).Tint(theme::kMuted),
        Text(text, theme::kLarge).At(0, -80).Size(1400, 70).Tint(theme::kMuted).Id(".notice"),
    });
}

Node<Widget> Lists(Leaderboard_Gui& leaderboard_Gui) {
    return Group().BIND(leaderboard_Gui.leaderboardCanvasGroup).With({
        Group().Column(kCenter, 0, kRowWidth + 76).With({
            Frame("panel_wood").Inset(0, 244, 0, 20).With({
                SheetTab(0, "Global").BIND(leaderboard_Gui.global_Btn),
                SheetTab(1, "Local").BIND(leaderboard_Gui.local_Btn),
                Picture("inset_dark").Inset(24),
                Scroller(ScrollAxis::Vertical).Inset(28).BIND(leaderboard_Gui.globalCanvasGroup),
                Group().BIND(leaderboard_Gui.localCanvasGroup).With({
                    Notice("icon_home", "The local ranking is empty."),
                }),
                Animated("loading").Size(220).Scale(1.4f).Hidden().BIND(leaderboard_Gui.loadingSkeletonGraphic),
            }),
        }),
        ScreenHeader("Ranking"),
        BackButton().BIND(leaderboard_Gui.back_Btn),
    });
}

// Starts hidden, with only the bar and the way back; the surface that takes the pointer is made in
// `LayOut` on a canvas of its own.
Node<Widget> Spectating(Leaderboard_Gui& leaderboard_Gui) {
    return Group().Hidden().BIND(leaderboard_Gui.spectatePanel).With({
        Picture("plate").At(kTop, 20, -76).Size(860, 104).With({
            Make<LevelStar>().At(kMidLeft, 10, 0).EXPOSE(label, leaderboard_Gui.spectatePlayerLevel_Txt),
            Text("", theme::kLarge).Inset(96, 14, 250, 14).Align(kMidLeft).Verbatim().BIND(leaderboard_Gui.spectateName_Txt),
            Picture("trophy").At(kMidRight, -200, 0).Size(76),
            Text("", 44).At(kMidRight, -92, 0).Size(130, 60).BIND(leaderboard_Gui.spectateTrophies_Txt),
        }),
        BackButton().BIND(leaderboard_Gui.backSpectate_Btn),
    });
}

}  // namespace

void RankValues::Build() {
    // Places 1 to 3 have their own badges, "rank_1" to "rank_3"; from place 4 on all share "rank".
    const std::string badge = place <= kMedals ? "rank_" + std::to_string(place) : "rank";
    Node(*this).Size(kRowWidth, kHeight).With({
        Picture().At(-810, 0).Size(48).PART(rankArrow_Img),
        Text("", 28).At(-810, -27).Size(90, 34).PART(rankArrow_Txt),
        Picture(badge).At(-700, 0).Size(98).PART(rank_Img),
        Text(std::to_string(place), 42).At(-700, 0).Size(62, 50).PART(rank_Txt),
        Make<LevelStar>().At(-570, 0).Scale(0.7f)
            .Expose([](LevelStar& star) { return star.label; }, level_Txt, ".level_Txt"),
        Text("", 46).At(-30, 0).Size(940, 64).Align(kMidLeft).Verbatim().PART(name_Txt),
        Picture("plate").At(610, 0).Size(240, 68).With({
            Picture("trophy").At(kMidLeft, 12, 0).Size(80),
            Text("", 42).Inset(60, 8, 22, 8).PART(trophies_Txt),
        }),
        Make<Button>().PART(grid_Btn).With({
            Picture("button_round_blue").At(kMidRight, -68, -2).Size(84).With({Picture("icon_eye_all").At(0, 4).Size(52)}),
        }),
    });
}

void LayOut(Leaderboard_Gui& leaderboard_Gui) {
    leaderboard_Gui.MakePanel("leaderboard_Gui", CanvasLayer::Leaderboard).Blocking().With({
        Lists(leaderboard_Gui),
        Spectating(leaderboard_Gui),
    });
    leaderboard_Gui.thisPanel->sprite = "backdrop_slate";
    // The scroller exists only once the layout above has been built, so its content and viewport
    // are taken here.
    leaderboard_Gui.rankGlobalContent = leaderboard_Gui.globalCanvasGroup->content;
    // It goes in the viewport, not the content, so that it neither scrolls nor depends on the
    // content's height.
    Notice("icon_podium", "Nobody is ranked yet.").BIND(leaderboard_Gui.globalEmpty).In(*leaderboard_Gui.globalCanvasGroup->viewport);
    // The panel starts unseen. This does not reach the surface below, which has another canvas and
    // is hidden by itself.
    leaderboard_Gui.SetCanvas(false);

    // It lies behind the battle HUD, whose army strip must still scroll.
    MakeCanvas(CanvasLayer::Field).With({Make<PointerArea>().Hidden().BIND(leaderboard_Gui.spectateSurface)});
}
// clang-format on

void RankValues::SetRankChange(int change) {
    rankArrow_Img->sprite = change > 0 ? "arrow_green" : change < 0 ? "arrow_red" : "equal";
    // Moves the arrow up to make room for the number under it; without a change there is no number
    // and the sign sits in the middle.
    rankArrow_Img->localPosition.y = change != 0 ? 15 : 0;
    // `to_string` writes the minus itself, so only a rise needs a sign: 4 gives "+4" and -2 gives
    // "-2".
    rankArrow_Txt->text = change != 0 ? (change > 0 ? "+" : "") + std::to_string(change) : "";
    rankArrow_Txt->color = change > 0 ? theme::kGood : theme::kBad;
}

void RankValues::SetOwn(bool isOwn) {
    // The player's own row comes before the stripes, in which odd places are light and even ones
    // dark.
    sprite = isOwn ? "row_player" : place % 2 == 1 ? "row_light" : "row_dark";
}

void InitLeaderBoardGlobal(Leaderboard_Gui& leaderboard_Gui, size_t count) {
    // A reference, not a copy: `BIND` adds each new row to this vector, and so its size grows
    // until the loop ends.
    const auto& rows = leaderboard_Gui.RanksValuesGlobal;
    while (rows.size() < count) {
        // The centre's distance from the top: 10 + 54 = 64 for the first row, 180 for the second.
        const float y = kListMargin + RankValues::kHeight / 2 + static_cast<float>(rows.size()) * RankValues::kSpacing;
        const int place = static_cast<int>(rows.size()) + 1;
        const auto row = Make<RankValues>(place).At(kTop, 0, -y).BIND(leaderboard_Gui.RanksValuesGlobal);
        row.In(*leaderboard_Gui.rankGlobalContent)->name = "Rank " + std::to_string(place) + " Panel ";
    }
    // Spare rows are hidden, not destroyed: after 50 rows, a count of 20 hides 30, which a longer
    // list can use again.
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetActive(i < count);
    // Three rows give 10 + 348 = 358. The last one ends at 350, and the 8 left over is the usual
    // gap between rows.
    leaderboard_Gui.rankGlobalContent->SetHeight(kListMargin + static_cast<float>(count) * RankValues::kSpacing);
    // The list may have become shorter than the old scroll position, so it goes back to its start.
    leaderboard_Gui.globalCanvasGroup->ScrollTo(0);
    leaderboard_Gui.globalEmpty->SetActive(count == 0);
}

}  // namespace muster
