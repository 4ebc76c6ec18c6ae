/*
 * Drives the campaign from the map through the prepare screen into battle. SelectLevel sets
 * selectedLevelButtonIndex and refreshes the details shown; InspectLevel and StartBattleLevel then
 * read that index, so the level on show is the level played. The flags bar follows along, from the
 * map to the prepare screen, to the results and back. A first win, reported by the results panel,
 * moves the map on to the new target level.
 */
#include "ui/levels/levels_panel.h"

#include <fmt/core.h>

#include "army/army_manager.h"
#include "army/grid_manager.h"
#include "battle/audio_manager.h"
#include "battle/camera_battle_manager.h"
#include "engine/gui/widget_tweens.h"
#include "progression/level_manager.h"
#include "state/player_prefs_saves.h"
#include "ui/battle/battlefield.h"
#include "ui/battle/results_gui.h"
#include "ui/battle/results_panel.h"
#include "ui/camp/camp_gui.h"
#include "ui/camp/camp_panel.h"
#include "ui/custom_events_manager.h"
#include "ui/levels/levels_gui.h"
#include "ui/ui_manager.h"

namespace muster {

LevelsPanel::LevelsPanel(Ui_Manager& ui)
    : MapPanel(ui, SetUpStep::Levels, Ui_Manager::Hold(ui.levels_Gui)),
      levels_Gui(*ui.levels_Gui),
      flagsShop_Gui(Ui_Manager::Hold(ui.flagsShop_Gui)) {
    // Makes a button for each level, so the level manager must hold its LevelsValues before this
    // panel is built.
    LayOut(levels_Gui, ui.level_Manager->LevelsValues.size());
    LayOut(flagsShop_Gui);
}

void LevelsPanel::Init() {
    ui.level_Manager->SetCheckShouldAddFlagOnStart();
    ui.level_Manager->SetCheckShouldAddFlag(false);
    ShowTargetLevel();
    BindMap();
    BindFlagsShop();
    FollowResults();
}

void LevelsPanel::BindMap() {
    for (int level = 0; Button * button : levels_Gui.LevelButtons) {
        // The capture copies the counter and then raises it, so the first button keeps 0 and the
        // next 1. A reference to the counter would dangle once the loop ends.
        OnClick(button, [this, index = level++] { SelectLevel(index); });
    }
    OnClick(ui.camp_Gui->levels_Btn, [this] { OpenLevels(); });
    OnClick(levels_Gui.inspect_Btn, [this] { InspectLevel(); });
    OnClick(levels_Gui.battle_Btn, [this] { BattleLevel(); });
    OnClose(levels_Gui.back_Btn, WhichGuiIsOpen::Levels_Gui, [this] { CloseLevels(); });
    OnClose(
        levels_Gui.backPrepare_Btn, WhichGuiIsOpen::PrepareLevels_Gui, [this] { ClosePrepareLevels(); },
        PressSound::Click);
}

void LevelsPanel::FollowResults() {
    // The results panel's counter must exist by now, as it becomes the bar's third parent.
    levels_Gui.flagsParentResults_Rect = ui.results_Gui->counter_Rect;
    levels_Gui.SetFlagsParentBasedOnID(FlagsPlace::Map);
    ui.results->recorded.Add([this](GameMode mode, bool isFirstWin) {
        if (mode != GameMode::Levels_Mode) return;
        levels_Gui.SetFlagsParentBasedOnID(FlagsPlace::Results);
        // A repeated win leaves the target where it was, so the map and the selection stay as the
        // player left them.
        if (isFirstWin) ShowTargetLevel();
    });
    // Runs after any mode; outside the campaign the bar is on the map already and the call changes
    // nothing.
    ui.results->left.Add([this](GameMode, bool) { levels_Gui.SetFlagsParentBasedOnID(FlagsPlace::Map); });
}

void LevelsPanel::ShowTargetLevel() {
    SetLevelsButtons(ui.level_Manager->GetTargetLevel());
    SelectLevel(ui.level_Manager->GetTargetLevel());
}

void LevelsPanel::SetLevelsButtons(int targetIndex) {
    for (int level = 0; Button * button : levels_Gui.LevelButtons) {
        button->interactable = level <= targetIndex;
        button->sprite = button->interactable ? levels_Gui.CrownCurrent : levels_Gui.CrownLocked;
        // Completion has the last word on the picture. With levels 0 to 2 completed and target 3,
        // those three show CrownPassed, 3 shows CrownCurrent, and from 4 on they are locked and
        // cannot be pressed.
        if (ui.level_Manager->IsLevelCompleted(level++)) button->sprite = levels_Gui.CrownPassed;
    }
    // The target must be an existing index even when no level is left to win, or at() throws.
    SnapLevelsMapToChild(*levels_Gui.LevelButtons.at(targetIndex));
}

void LevelsPanel::SnapLevelsMapToChild(const Widget& targetRect) {
    // A tween still moving the content would carry the map away from the spot just snapped to.
    Tween::Kill(*levels_Gui.map_Scroll->content);
    ScrollRectExtensions::SnapTo(*levels_Gui.map_Scroll, targetRect);
}

void LevelsPanel::SelectLevel(int targetIndex) {
    const bool isCompleted = ui.level_Manager->IsLevelCompleted(targetIndex);
    SetLevelsSelectedButton(targetIndex);
    SetLevelRewardsInfo(targetIndex, isCompleted);
    SetLevelArmyInfoContent(targetIndex, isCompleted);
    levels_Gui.SetTitle(fmt::format("{}. {}", targetIndex + 1, ui.level_Manager->LevelsValues.at(targetIndex).name));
}

void LevelsPanel::SetLevelsSelectedButton(int targetIndex) {
    // The old button shrinks before the index is overwritten. Selecting the same level again
    // therefore still ends at the larger scale.
    ButtonAnim::SetRestScale(*levels_Gui.LevelButtons.at(selectedLevelButtonIndex), 1);
    selectedLevelButtonIndex = targetIndex;
    Button& selected = *levels_Gui.LevelButtons.at(targetIndex);
    ButtonAnim::SetRestScale(selected, 1.42f);
    levels_Gui.selectionHighlight->localPosition = selected.localPosition;
}

void LevelsPanel::SetLevelRewardsInfo(int targetIndex, bool isLevelCompleted) {
    const Level_Manager& levels = *ui.level_Manager;
    levels_Gui.SetRewardsInfo(levels.GetLevelChestsTier(targetIndex), levels.GetValuesLevelRewards(targetIndex),
                              isLevelCompleted);
}

void LevelsPanel::SetLevelArmyInfoContent(int targetIndex, bool isLevelCompleted) {
    // Show comes before the marking, so that the tiles marked are those of this level's army.
    levels_Gui.armyInfoView_Rect->Show(ui.level_Manager->GetValuesArmyLevels(targetIndex));
    for (EnemyTile* tile : levels_Gui.armyInfoView_Rect->ArmyInfoRects) tile->SetDefeated(isLevelCompleted);
}

void LevelsPanel::OpenLevels() {
    const bool isFirstLevel = ui.level_Manager->CountLevelsCompleted() == 0;
    // Power is checked just until the first level is completed; the tutorial hands below go by the
    // same condition.
    if (isFirstLevel && ui.army_Manager->currentArmy < Ui_Manager::currentArmyLevelTutorial) {
        ui.camp->CampArmyTextAnimation();
        ui.ShowInfo(fmt::format("Use At Least {} Power!", Ui_Manager::currentArmyLevelTutorial), "Info_Power");
        return;
    }
    levels_Gui.inspectIndicator->SetActive(isFirstLevel);
    levels_Gui.battleIndicator->SetActive(isFirstLevel);
    OpenMap(GameMode::Levels_Mode, WhichGuiIsOpen::Levels_Gui);
}

void LevelsPanel::InspectLevel() {
    const LevelValues& level = ui.level_Manager->LevelsValues.at(selectedLevelButtonIndex);
    levels_Gui.SetFlagsParentBasedOnID(FlagsPlace::Prepare);
    OpenPrepare(level.environmentType, WhichGuiIsOpen::PrepareLevels_Gui);
    SetEnemyLevel(level);
}

void LevelsPanel::SetEnemyLevel(const LevelValues& level) {
    ui.grid_Manager->SetGridFinalEnemy(level.grid, level.ArmyLevels, ui.grid_Manager->SetGridCorners(level.grid), true);
}

void LevelsPanel::ClosePrepareLevels() {
    levels_Gui.SetFlagsParentBasedOnID(FlagsPlace::Map);
    ClosePrepare(WhichGuiIsOpen::Levels_Gui);
}

void LevelsPanel::BattleLevel() {
    // The flag is checked here but taken in StartBattleLevel, after the slide out. With none left
    // the player stays on the prepare screen, and the bar pulses to show what is lacking.
    if (PlayerPrefs_Saves::LoadLevelsFlags() > 0) return SlideOut([this] { StartBattleLevel(); });
    Pulse(*levels_Gui.flags_Btn, 1.2f);
    ui.ShowInfo("Not Enough Flags", "Info_Flag");
}

void LevelsPanel::StartBattleLevel() {
    EnlistArmies(ui, ui.level_Manager->GetValuesArmyLevels(selectedLevelButtonIndex));
    ui.cameraManager_Battle->PlayCinematic(true);
    ui.audio_Manager->PlayBattleMusic();
    // Spends and saves the flag as the battle starts, whatever its outcome.
    AddFlags(-1);
    ui.customEventsManager->Send_LevelStart(selectedLevelButtonIndex);
}

}  // namespace muster
