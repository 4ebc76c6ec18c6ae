/*
 * Drives the sieges from the choice of a castle to the results of an attack. Clicks lead from the
 * map to the prepare view and into battle, while events from the HUD and the results panel bring
 * in the kills, the outcome and the way back. The selected index links these steps: selecting a
 * castle sets it, and inspecting and showing results read it. The kill counter and the wave strip
 * are single widgets that travel between the screens, so a step that takes them away needs a
 * matching one that puts them back.
 */
#include "ui/sieges/siege_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "army/army_manager.h"
#include "battle/audio_manager.h"
#include "battle/camera_battle_manager.h"
#include "engine/gui/widget_tweens.h"
#include "online/internet_validator.h"
#include "progression/level_manager.h"
#include "progression/siege_manager.h"
#include "ui/battle/battle_hud.h"
#include "ui/battle/game_gui.h"
#include "ui/battle/results_gui.h"
#include "ui/battle/results_panel.h"
#include "ui/camp/camp_gui.h"
#include "ui/sieges/siege_gui.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

constexpr Vec2 kWaveStripRest{0, -170};
/// How much of the castle behind its gate the view of the battlefield takes in.
constexpr float kCastleDepthInView = 4.5f;

}  // namespace

// Bases are initialised before members, so the Hold call in the MapPanel argument runs before
// `ui.siege_Gui` is dereferenced for the member. The siege manager must already have its
// SiegesValues, as the layout makes one castle for each.
SiegePanel::SiegePanel(Ui_Manager& ui)
    : MapPanel(ui, SetUpStep::Sieges, Ui_Manager::Hold(ui.siege_Gui)),
      siege_Gui(*ui.siege_Gui),
      timeSkip_Gui(Ui_Manager::Hold(ui.timeSkip_Gui)) {
    LayOut(siege_Gui, ui.siege_Manager->SiegesValues);
    LayOut(timeSkip_Gui);
}

// The kill counter is not filled here; OpenSiege and a click on a castle do that.
void SiegePanel::Init() {
    ui.siege_Manager->CheckCanAttackSiege();
    SetSiegesButtons(ui.siege_Manager->GetTargetSiege());
    SelectSiege(ui.siege_Manager->GetTargetSiege());
    BindMap();
    BindTimeSkip();
    FollowAttack();
}

void SiegePanel::BindMap() {
    for (int siege = 0; Button * button : siege_Gui.SiegeButtons) {
        // The capture copies the index before it is raised, so each button keeps its own number.
        OnClick(button, [this, index = siege++] {
            SelectSiege(index);
            SetCountArmyInfo(index);
        });
    }
    OnClick(ui.camp_Gui->siege_Btn, [this] { OpenSiege(); });
    OnClick(siege_Gui.inspect_Btn, [this] { InspectSiege(); });
    OnClick(siege_Gui.battle_Btn, [this] { BattleSiege(); });
    OnClose(siege_Gui.back_Btn, WhichGuiIsOpen::Siege_Gui, [this] { CloseSiege(); });
    OnClose(siege_Gui.backPrepare_Btn, WhichGuiIsOpen::PrepareSiege_Gui, [this] { ClosePrepareSiege(); });
}

void SiegePanel::FollowAttack() {
    // The results panel owns this parent. The pointer is null until this line, and ShowResults
    // needs it to place the counter.
    siege_Gui.armyCountParentResults_Rect = ui.results_Gui->counter_Rect;
    ui.hud->siegeKill.Add([this] { SetCountArmyInfoInGame(); });
    ui.results->recorded.Add([this](GameMode mode, bool isCompleted) {
        if (mode == GameMode::Siege_Mode) ShowResults(isCompleted);
    });
    // The counter and the strip go back to the map's panels whatever the mode was; the map itself
    // opens again only after a siege, and only when asked to.
    ui.results->left.Add([this](GameMode mode, bool reopen) {
        siege_Gui.SetArmyCountParentBasedOnID(KillCounterPlace::Map);
        SetWavesUIParent(*siege_Gui.preparePanel);
        if (mode == GameMode::Siege_Mode && reopen) OpenSiege();
    });
}

// The counts are read afresh from the manager, replacing the tally kept during the battle. The
// castle buttons change only when a siege is completed, so they are left alone otherwise.
void SiegePanel::ShowResults(bool isCompleted) {
    WaveBackGroundAnimation(0.5f, 0);
    siege_Gui.SetArmyCountParentBasedOnID(KillCounterPlace::Results);
    SetCountArmyInfo(selectedSiegeButtonIndex);
    UpdateSiegeArmyInfoContent(selectedSiegeButtonIndex);
    if (isCompleted) SetSiegesButtons(ui.siege_Manager->GetTargetSiege());
}

void SiegePanel::SetSiegesButtons(int targetIndex) {
    const int completed = ui.siege_Manager->CountSiegesCompleted();
    for (int siege = 0; SiegeButton * button : siege_Gui.SiegeButtons) {
        // With target 2 and two sieges completed, castles 0 and 1 are checked, castle 2 is open
        // and castles from 3 on are locked.
        button->SetState(siege > targetIndex, siege < completed);
        ++siege;
    }
    // The target must be a valid index even when all sieges are completed, since at() throws
    // beyond the end.
    ScrollRectExtensions::SnapTo(*siege_Gui.map_Scroll, *siege_Gui.SiegeButtons.at(targetIndex));
}

void SiegePanel::SelectSiege(int targetIndex) {
    const bool isCompleted = ui.siege_Manager->IsSiegeCompleted(targetIndex);
    SetSiegesSelectedButton(targetIndex, isCompleted);
    SetSiegeRewardsInfo(targetIndex, isCompleted);
    SetSiegeArmyInfoContent(targetIndex);
    SetWavesInfo(targetIndex);
}

void SiegePanel::SetSiegesSelectedButton(int targetIndex, bool isCompleted) {
    selectedSiegeButtonIndex = targetIndex;
    // Both tests are needed: when the target is itself completed, the button still turns grey and
    // does not answer.
    const bool canAttack = !isCompleted && targetIndex == ui.siege_Manager->GetTargetSiege();
    siege_Gui.inspect_Btn->interactable = canAttack;
    siege_Gui.inspect_Btn->sprite = canAttack ? "button_green" : "button_grey";
}

void SiegePanel::SetSiegeRewardsInfo(int targetIndex, bool isSiegeCompleted) {
    const Siege_Manager& sieges = *ui.siege_Manager;
    siege_Gui.SetRewardsInfo(sieges.GetSiegeChestsTier(targetIndex), sieges.GetValuesSiegeRewards(targetIndex),
                             isSiegeCompleted);
    siege_Gui.SetTitle(sieges.GetDisplayName(targetIndex));
}

void SiegePanel::SetSiegeArmyInfoContent(int targetIndex) {
    // The tiles are made as GarrisonTile here, which is what makes the static_cast in
    // UpdateSiegeArmyInfoContent valid.
    siege_Gui.armyInfoView_Rect->Show(ui.siege_Manager->GetValuesArmySieges(targetIndex),
                                      []() -> EnemyTile& { return *Make<GarrisonTile>(); });
    UpdateSiegeArmyInfoContent(targetIndex);
}

void SiegePanel::UpdateSiegeArmyInfoContent(int targetIndex) {
    const std::vector<ArmyValues>& army = ui.siege_Manager->GetValuesArmySieges(targetIndex);
    for (EnemyTile* tile : siege_Gui.armyInfoView_Rect->ArmyInfoRects) {
        // The search finds a match because the tiles were made from this same list. `targetIndex`
        // must therefore be the siege last given to SetSiegeArmyInfoContent.
        const ArmyValues& troops = *std::ranges::find(army, tile->army, &ArmyValues::army);
        // Kills stored before the garrison shrank take no more than the troops that it holds now.
        const int dead = std::min(ui.siege_Manager->DeadSiegeTroopCount(troops.nameID, targetIndex), troops.armyCount);
        static_cast<GarrisonTile*>(tile)->SetKills(dead, troops.armyCount);
    }
}

void SiegePanel::SetWavesInfo(int targetSiege) {
    siege_Gui.wavesBackground->Show(ui.siege_Manager->SiegesValues.at(targetSiege).WavesValues);
}

void SiegePanel::SetWavesUI(WaveDifficulty difficulty) {
    // A move still running would carry the strip away from the position set next.
    Tween::Kill(*siege_Gui.wavesBackground);
    siege_Gui.wavesBackground->SetAnchoredPosition(kWaveStripRest);
    siege_Gui.wavesBackground->SetCurrent(difficulty);
}

void SiegePanel::SetWavesUIParent(Widget& tempParent) {
    tempParent.Attach(*siege_Gui.wavesBackground);
}

void SiegePanel::WaveBackGroundAnimation(float timeAnim, float delay) {
    // The HUD's strip may have left the screen already, and this one must still go up.
    const float hudStripY = std::max(ui.game_Gui->armyInfoScroll_Rect->AnchoredPosition().y, 0.0f);
    Tween::Kill(*siege_Gui.wavesBackground);
    // With the HUD's strip at 40 this one goes to 140; with it at -300 the floor of 0 applies and
    // this one goes to 100.
    MoveAnchoredY(*siege_Gui.wavesBackground, hudStripY + 100, timeAnim).SetEase(Ease::InBack).SetDelay(delay);
}

void SiegePanel::SetCountArmyInfo(int targetIndex) {
    kills = ui.siege_Manager->DeadSiegeArmyCount(targetIndex);
    garrison = ui.siege_Manager->TotalSiegeArmyCount(targetIndex);
    siege_Gui.armyCountBar->SetRatio(kills, garrison);
}

// Counts on from what SetCountArmyInfo loaded, without asking the manager, so that must have run
// for the same siege before the battle. From 30 of 120, one event makes 31 of 120.
void SiegePanel::SetCountArmyInfoInGame() {
    siege_Gui.armyCountBar->SetRatio(++kills, garrison);
}

void SiegePanel::OpenSiege() {
    if (ui.level_Manager->CountLevelsCompleted() < Ui_Manager::siegeCompletedLevels) {
        return ui.ShowInfo(fmt::format("Complete At Least {} Challenges!", Ui_Manager::siegeCompletedLevels),
                           "Info_Challenge");
    }
    // A refused opening returns before the castles are switched on, as only CloseSiege switches
    // them off again.
    if (!OpenMap(GameMode::Siege_Mode, WhichGuiIsOpen::Siege_Gui)) return;
    ui.siege_Manager->castles->SetActive(true);
    // The map always opens on the target siege, whichever castle was selected before.
    SelectSiege(ui.siege_Manager->GetTargetSiege());
    SetCountArmyInfo(selectedSiegeButtonIndex);
}

void SiegePanel::CloseSiege() {
    ui.siege_Manager->castles->SetActive(false);
    CloseMap();
}

void SiegePanel::InspectSiege() {
    Siege_Manager& sieges = *ui.siege_Manager;
    siege_Gui.SetArmyCountParentBasedOnID(KillCounterPlace::Prepare);
    sieges.SetSiegeCastle();
    SetWavesUI(WaveDifficulty::None);
    OpenPrepare(sieges.SiegesValues.at(selectedSiegeButtonIndex).environmentType, WhichGuiIsOpen::PrepareSiege_Gui);
    // The waves stand between the player's grid and the gate, on a square that grows with the wave.
    Vec4 garrison = ui.army_Manager->WavePlot(sieges.LargestWave(selectedSiegeButtonIndex));
    // With spawnWavePosX at 10 the view reaches at least 14.5: a plot ending at 12 is stretched to
    // that, and one ending at 20 stays as it is.
    garrison.z = std::max(garrison.z, sieges.spawnWavePosX + kCastleDepthInView);
    ui.cameraManager_Battle->KeepInView(garrison);
    // A siege that already has kills is being continued, so the cinematic is left out.
    if (sieges.DeadSiegeArmyCount(selectedSiegeButtonIndex) == 0) ui.cameraManager_Battle->PlaySiegeStartCinematic();
}

// Only the counter moves back, because the wave strip has not left the prepare panel yet.
void SiegePanel::ClosePrepareSiege() {
    siege_Gui.SetArmyCountParentBasedOnID(KillCounterPlace::Map);
    ClosePrepare(WhichGuiIsOpen::Siege_Gui);
}

void SiegePanel::BattleSiege() {
    SlideOut([this] { StartBattleSiege(); });
}

void SiegePanel::StartBattleSiege() {
    Siege_Manager& sieges = *ui.siege_Manager;
    sieges.ResetWaveIndex();
    sieges.InitProgress();
    sieges.SetSiegeWaveBattle();
    sieges.SetAttackTime(ui.internetValidator->GetTime());

    // The counter's prepare parent is a child of the strip, so this one move takes the kill
    // counter into the battle as well.
    SetWavesUIParent(*ui.game_Gui->thisPanel);
    ui.cameraManager_Battle->ResetPointerIDs();
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Between);
    ui.audio_Manager->PlayBattleMusic();
}

}  // namespace muster
