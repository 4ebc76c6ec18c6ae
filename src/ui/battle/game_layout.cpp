/*
 * Creates the battle HUD's widgets and stores pointers to them in `Game_Gui`, through which
 * `BattleHud` later fills and moves them. The panel, the arena header and the count-down start
 * hidden.
 */
#include <algorithm>

#include "ui/battle/game_gui.h"

namespace muster {

// clang-format off
void DuelistPlate::Build() {
    Node(*this).Size(700, 92).With({
        Make<LevelStar>().At(kMidLeft, 46, 2).Scale(0.8f).EXPOSE(label, level),
        Text("", 44).Inset(108, 8, 200, 16).Align(kMidLeft).Verbatim().PART(playerName),
        Picture("trophy").At(kMidRight, -164, 4).Size(62),
        Text("", 40).Pivot(kMidRight).At(kMidRight, -16, 4).Size(114, 56).Align(kMidLeft).PART(trophies),
    });
    // The label belongs to the star and is known only once the children above are built, so its id
    // is set last.
    level->id = ".level";
}

void LayOut(Game_Gui& game_Gui) {
    // The strip starts at y = -300 and the header at -55, the same places that `BattleHud` uses
    // for a closed strip and an open header; change them together.
    game_Gui.MakePanel("game_Gui", CanvasLayer::Battle).Hidden().With({
        Picture("tooltip").At(kBottom, 0, -300).Size(220, 164).Scale(1.15f).BIND(game_Gui.armyInfoScroll_Rect).With({
            Text("Enemy", theme::kSmall).Row(kTop, -24, 30, 20).Tint(theme::kGold),
            Scroller(ScrollAxis::Horizontal).At(0, 1).Size(200, 150).BIND(game_Gui.armyInfoView_Rect),
        }),
        Group().At(kTop, 0, -55).Size(0).Hidden().BIND(game_Gui.gameArenaPanel).With({
            Make<DuelistPlate>("button_blue").At(-420, 0)
                .EXPOSE(level, game_Gui.gamePlayerLevel_Txt)
                .EXPOSE(playerName, game_Gui.gameNamePlayer_Txt)
                .EXPOSE(trophies, game_Gui.gameTrophiesPlayer_Txt),
            Make<DuelistPlate>("button_red").At(420, 0)
                .EXPOSE(level, game_Gui.gameEnemyLevel_Txt)
                .EXPOSE(playerName, game_Gui.gameNameEnemy_Txt)
                .EXPOSE(trophies, game_Gui.gameTrophiesEnemy_Txt),
            Text("VS", 64).Size(120, 80).Tint(theme::kGold),
        }),
        Animated("countdown").At(0, 140).Size(0).Hidden().BIND(game_Gui.fightSkeletonGraphic),
    });
}
// clang-format on

void Game_Gui::SetArmyInfoScrollViewSize(float xSize) const {
    // The view stays between 200 and 1150 wide, and the frame is 20 wider, as in the layout's 220
    // and 200. Three tiles ask for 345 and get a frame of 365; twelve ask for 1380, get 1150, and
    // the rest scrolls.
    const float width = std::clamp(xSize, 200.0f, 1150.0f);
    armyInfoScroll_Rect->SetWidth(width + 20);
    armyInfoView_Rect->SetWidth(width);
}

}  // namespace muster
