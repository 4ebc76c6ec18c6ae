/*
 * Runs the battle's screen: a strip with one tile per entry of the enemy's army, and the arena's
 * header with both players. The strip is filled first, then `OpenGamePanel` shows the HUD and
 * slides it in; deaths reach the tiles through `SetArmyInfoContentBasedOnRemainingTroops`. The
 * remaining methods hand the battle's questions and results on to `Ui_Manager` and its panels.
 */
#include "ui/battle/battle_hud.h"

#include <algorithm>

#include "engine/gui/widget_tweens.h"
#include "progression/enemy_army.h"
#include "state/player_prefs_saves.h"
#include "state/player_prefs_settings.h"
#include "ui/battle/game_gui.h"
#include "ui/battle/results_panel.h"
#include "ui/overlays/overlays.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

constexpr float kTileSpacing = 115;
constexpr float kStripOpenY = 100;
constexpr float kStripClosedY = -300;
constexpr float kHeaderOpenY = -55;
constexpr float kHeaderClosedY = 200;

}  // namespace

BattleHud::BattleHud(Ui_Manager& ui) : PanelFamily(ui, SetUpStep::Battle), game_Gui(Ui_Manager::Hold(ui.game_Gui)) {
    // The widgets are created here, which is why `Init` has nothing left to do.
    LayOut(game_Gui);
}

void BattleHud::SetArmyInfoContentGame(const std::vector<ArmyValues>& army) {
    ResetGameArmyInfoContent();
    // `x` is the place of the next tile. A lone tile goes to 100, half of the 200 that is the
    // frame's least width; otherwise the first stands half a spacing in, at 57.5.
    float x = army.size() == 1 ? 100 : kTileSpacing / 2;
    for (const ArmyValues& troops : InDisplayOrder(army)) {
        const auto tile = Make<EnemyTile>().At(kMidLeft, x, -15).Scale(0.725f).Id("." + troops.nameID);
        tile.In(*game_Gui.armyInfoView_Rect)->Show(troops);
        game_Gui.ArmyInfoRects.push_back(&*tile);
        x += kTileSpacing;
    }
    // After the loop `x` is one spacing past the last tile. Three tiles end at 57.5 + 345 = 402.5,
    // which gives a width of 345; an empty army gives 0, raised to 115.
    const float width = std::max(x - kTileSpacing / 2, kTileSpacing);
    game_Gui.SetArmyInfoScrollViewSize(width);
    game_Gui.armyInfoView_Rect->content->SetWidth(width);
    game_Gui.armyInfoView_Rect->ScrollTo(0);
}

void BattleHud::ResetGameArmyInfoContent() {
    game_Gui.armyInfoView_Rect->content->DestroyChildren();
    // The list holds plain pointers to the tiles just destroyed, so it must be emptied along with
    // them.
    game_Gui.ArmyInfoRects.clear();
}

void BattleHud::SetArmyInfoContentBasedOnRemainingTroops(Army army) {
    const auto tile = std::ranges::find(game_Gui.ArmyInfoRects, army, &EnemyTile::army);
    // A kind without a tile is passed over.
    if (tile != game_Gui.ArmyInfoRects.end()) (*tile)->RemoveOne();
}

void BattleHud::OpenGamePanel() {
    game_Gui.SetPanel(true);
    // This hides the header, so `SetArenaGamePanel` has to come after this method in an arena
    // match.
    game_Gui.gameArenaPanel->SetActive(false);
    OpenArmyInfoAnimation();
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Game_Gui);
}

void BattleHud::CloseGamePanel() {
    game_Gui.SetPanel(false);
    ResetGameArmyInfoContent();
}

void BattleHud::SetArenaGamePanel(int enemyLevel, int trophiesEnemy, std::string_view nameEnemy) {
    // A slide-out still running from the last match would carry the header off again after it is
    // placed.
    Tween::Kill(*game_Gui.gameArenaPanel);
    game_Gui.gameArenaPanel->SetActive(true);
    game_Gui.gameArenaPanel->SetAnchoredPosition({0, kHeaderOpenY});
    game_Gui.gamePlayerLevel_Txt->SetNumber(PlayerPrefs_Saves::LoadPlayerLevel());
    game_Gui.gameTrophiesPlayer_Txt->SetNumber(PlayerPrefs_Saves::LoadTrophies());
    game_Gui.gameNamePlayer_Txt->text = PlayerPrefs_Settings::LoadName();
    game_Gui.gameEnemyLevel_Txt->SetNumber(enemyLevel);
    game_Gui.gameTrophiesEnemy_Txt->SetNumber(trophiesEnemy);
    game_Gui.gameNameEnemy_Txt->text = nameEnemy;
}

void BattleHud::OpenArmyInfoAnimation() {
    Widget& strip = *game_Gui.armyInfoScroll_Rect;
    Tween::Kill(strip);
    // The slide starts from below the edge wherever an earlier tween left the strip.
    strip.SetAnchoredPosition({0, kStripClosedY});
    MoveAnchoredY(strip, kStripOpenY, 0.5f).SetEase(Ease::OutBack);
}

void BattleHud::CloseArmyInfoAnimation(float timeAnim, float delay) {
    // Any earlier slide is stopped at once, even when the new one waits for its delay; two tweens
    // would otherwise pull at the same position.
    Tween::Kill(*game_Gui.armyInfoScroll_Rect);
    MoveAnchoredY(*game_Gui.armyInfoScroll_Rect, kStripClosedY, timeAnim).SetEase(Ease::InBack).SetDelay(delay);
}

void BattleHud::ArenaGamePanelAnimation(float timeAnim, float delay) {
    Tween::Kill(*game_Gui.gameArenaPanel);
    MoveAnchoredY(*game_Gui.gameArenaPanel, kHeaderClosedY, timeAnim).SetEase(Ease::InBack).SetDelay(delay);
}

GameMode BattleHud::GetGameMode() const {
    return ui.GetGameMode();
}

bool BattleHud::SkipsTutorial() const {
    return ui.skipTutorial;
}

void BattleHud::SetResults(BattleResult result) {
    ui.results->SetResults(result);
}

void BattleHud::OpenRate() {
    ui.overlays->OpenRate();
}

}  // namespace muster
