/*
 * Runs the ranking screen and the visit to a ranked player's army that starts from one of its
 * rows. Opening it connects to the server and plays a loading animation; the ranking then arrives
 * through SetLeaderBoardGlobalValues, which fills the rows and ends the animation, while a failure
 * ends it and closes the panel. Loading state is shared by SetLoading, stopDelay and the skeleton
 * graphic, so each way in or out passes through SetLoading. A visit borrows the player's own grid
 * and must be undone by ResetLeaderBoardGrid.
 */
#include "ui/leaderboard/leaderboard_panel.h"

#include "army/army_manager.h"
#include "army/camera_manager.h"
#include "army/camera_manager_enemy_grid.h"
#include "army/grid_manager.h"
#include "engine/gui/pointer_area.h"
#include "online/game_server/leadeboard_connection.h"
#include "online/game_server/outside_army.h"
#include "state/player_prefs_settings.h"
#include "ui/arena/arena_gui.h"
#include "ui/battle/battle_hud.h"
#include "ui/battle/game_gui.h"
#include "ui/camp/camp_gui.h"
#include "ui/kit/tabs.h"
#include "ui/leaderboard/leaderboard_gui.h"
#include "ui/ui_manager.h"

namespace muster {

LeaderboardPanel::LeaderboardPanel(Ui_Manager& ui)
    : PanelFamily(ui, SetUpStep::Leaderboard), leaderboard_Gui(ui.Hold(ui.leaderboard_Gui)) {
    LayOut(leaderboard_Gui);
}

void LeaderboardPanel::Init() {
    PointerArea& surface = *leaderboard_Gui.spectateSurface;
    surface.Add<InputHandler_CameraEnemyGrid>(surface, *ui.cameraManager_EnemyGrid);
    SetLeaderBoardGlobalPanel();

    OnClick(ui.camp_Gui->leaderboard_Btn, [this] { OpenLeaderboard(); });
    OnClick(ui.arena_Gui->arenaLeaderboard_Btn, [this] { OpenLeaderboard(); });
    OnClick(leaderboard_Gui.global_Btn, [this] { SetLeaderBoardGlobalPanel(); });
    OnClick(leaderboard_Gui.local_Btn, [this] { SetLeaderBoardLocalPanel(); });
    OnClose(
        leaderboard_Gui.back_Btn, WhichGuiIsOpen::Leaderboard_Gui, [this] { CloseLeaderboard(); }, PressSound::Click);
    OnClose(
        leaderboard_Gui.backSpectate_Btn, WhichGuiIsOpen::LeaderboardSpectate_Gui, [this] { ResetLeaderBoardGrid(); },
        PressSound::Click);
}

void LeaderboardPanel::OpenLeaderboard() {
    leaderboard_Gui.SetCanvas(true);
    // The arena is made transparent rather than closed, so CloseLeaderboard can ask the same
    // question and find its way back to the right panel.
    if (ui.arena_Gui->IsShown()) {
        ui.arena_Gui->thisCanvasGroup->alpha = 0;
    } else {
        ui.SetCampState(false);
    }
    // When Connect returns false no animation starts, and the rows keep what they last held.
    if (ui.leadeboardConnection->Connect()) StartAnimationLeaderBoard();
    SetLeaderBoardGlobalPanel();
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Leaderboard_Gui);
}

void LeaderboardPanel::CloseLeaderboard() {
    // A fetch that failed later would close whichever panel is open by then.
    ui.leadeboardConnection->Abort();
    // Also drops a pending stopDelay, which could otherwise run the outro, and after a failure
    // this method again, on a panel already closed.
    SetLoading(false);
    leaderboard_Gui.SetCanvas(false);
    if (ui.arena_Gui->IsShown()) {
        ui.arena_Gui->thisCanvasGroup->alpha = 1;
        ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Arena_Gui);
    } else {
        ui.SetCampState(true);
        ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Camp_Gui);
    }
}

void LeaderboardPanel::ShowTab(bool global) {
    // The graphic is hidden by alpha because its active state belongs to SetLoading. A load thus
    // goes on while the local tab is in front, and shows again on return to the global one.
    leaderboard_Gui.loadingSkeletonGraphic->alpha = global ? 1 : 0;
    SelectTab(global ? leaderboard_Gui.globalCanvasGroup : leaderboard_Gui.localCanvasGroup,
              {{leaderboard_Gui.global_Btn, leaderboard_Gui.globalCanvasGroup},
               {leaderboard_Gui.local_Btn, leaderboard_Gui.localCanvasGroup}});
}

void LeaderboardPanel::SetLeaderBoardGlobalValues(const std::vector<LeaderboardEntry>& ranking) {
    // Must come first: the loop needs a row in RanksValuesGlobal for each entry.
    InitLeaderBoardGlobal(leaderboard_Gui, ranking.size());
    for (size_t i = 0; i < ranking.size(); ++i) Fill(*leaderboard_Gui.RanksValuesGlobal[i], ranking[i]);
    StopAnimationLeaderBoard(true);
}

void LeaderboardPanel::Fill(RankValues& row, const LeaderboardEntry& entry) {
    row.SetRankChange(entry.positionChange);
    row.SetOwn(entry.name == PlayerPrefs_Settings::LoadName());
    row.level_Txt->SetNumber(entry.level);
    row.name_Txt->text = entry.name;
    row.trophies_Txt->SetNumber(entry.trophies);
    row.playerLevel = entry.level;

    // Without a value the army could not be read: the row still shows its rank, but its button is
    // hidden, so whatever grid and ArmyLevels it held before cannot be visited.
    const auto army = ReadOutsideArmy(entry.grid, entry.armyLevels, ui.army_Manager->roster);
    row.grid_Btn->SetActive(army.has_value());
    if (!army) return;
    row.grid = entry.grid;
    row.ArmyLevels = *army;
    // A row is filled anew with each ranking, so without this one press would run the handlers of
    // earlier fills too. The handler holds the row by reference and reads what was filled last.
    row.grid_Btn->onClick.Clear();
    OnClick(row.grid_Btn, [this, &row] { SetLeaderBoardGrid(row); });
}

void LeaderboardPanel::StartAnimationLeaderBoard() {
    lastTimeStartAnimation = Time::Now();
    SetLoading(true);
    leaderboard_Gui.loadingSkeletonGraphic->SetAnimation("Intro", false);
    leaderboard_Gui.loadingSkeletonGraphic->AddAnimation("Loop", true);
}

void LeaderboardPanel::StopAnimationLeaderBoard(bool succeeded) {
    // Keeps the animation up for its least time. Started at 10 s, an answer at 11.2 s waits 1.8 s
    // more, while one at 14 s gives -1 and plays the outro at once.
    const float left = lastTimeStartAnimation + timeBetweenStartStopAnimation - Time::Now();
    if (left <= 0) return DelayStopAnimation(succeeded);
    stopDelay = Delay(left, [this, succeeded] { DelayStopAnimation(succeeded); });
}

void LeaderboardPanel::DelayStopAnimation(bool succeed) {
    // The outcome takes effect when the outro ends. CloseLeaderboard calls SetLoading(false)
    // itself, so both branches leave the loading state.
    leaderboard_Gui.loadingSkeletonGraphic->SetAnimation(
        "Outro", false, [this, succeed] { succeed ? SetLoading(false) : CloseLeaderboard(); });
}

void LeaderboardPanel::SetLoading(bool loading) {
    // Done on starting as well as on ending, so that a wait left from an earlier fetch cannot cut
    // a new animation short.
    stopDelay.Stop();
    leaderboard_Gui.loadingSkeletonGraphic->ClearTracks();
    leaderboard_Gui.loadingSkeletonGraphic->SetActive(loading);
    leaderboard_Gui.globalCanvasGroup->alpha = loading ? 0 : 1;
}

void LeaderboardPanel::SetLeaderBoardGrid(const RankValues& row) {
    ui.cameraManager_EnemyGrid->ResetEverything();
    SetSpectating(true);
    leaderboard_Gui.spectatePlayerLevel_Txt->SetNumber(row.playerLevel);
    // Name and trophies are copied from the row's labels, so the row must have been through Fill.
    leaderboard_Gui.spectateName_Txt->text = row.name_Txt->text;
    leaderboard_Gui.spectateTrophies_Txt->text = row.trophies_Txt->text;

    Grid_Manager& grids = *ui.grid_Manager;
    // The visited army is put on the player's own grid, which is why leaving must call
    // ResetArmyPlayer.
    ui.army_Manager->SetGridArmySpectate(row.grid);
    grids.SetGridTransform(grids.gridPlayer_Parent, grids.SetGridCorners(row.grid));
    ui.hud->OpenArmyInfoAnimation();
    ui.hud->SetArmyInfoContentGame(row.ArmyLevels);
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::LeaderboardSpectate_Gui);
}

void LeaderboardPanel::ResetLeaderBoardGrid() {
    ui.cameraManager->ResetEverything();
    SetSpectating(false);
    ui.army_Manager->ResetArmyPlayer();
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Leaderboard_Gui);
}

void LeaderboardPanel::SetSpectating(bool spectating) {
    // The canvas stays on during a visit, since the spectate controls belong to the same Gui; the
    // ranking is hidden by these switches instead. Each call sets the whole group, so true and
    // false undo one another.
    leaderboard_Gui.thisPanel->enabled = !spectating;
    leaderboard_Gui.leaderboardCanvasGroup->alpha = spectating ? 0 : 1;
    leaderboard_Gui.spectatePanel->SetActive(spectating);
    leaderboard_Gui.spectateSurface->SetActive(spectating);
    ui.game_Gui->SetPanel(spectating);
    ui.grid_Manager->SetGridState(ui.grid_Manager->gridPlayer_Parent, spectating);
}

}  // namespace muster
