#include "ui/arena/arena_panel.h"

#include <fmt/format.h>

#include "army/army_manager.h"
#include "army/grid_manager.h"
#include "battle/audio_manager.h"
#include "battle/camera_battle_manager.h"
#include "battle/game_controller.h"
#include "online/game_server/connection_screen.h"
#include "online/internet_validator.h"
#include "progression/siege_manager.h"
#include "state/player_prefs_saves.h"
#include "state/player_prefs_settings.h"
#include "ui/arena/arena_gui.h"
#include "ui/arena/daily_wins.h"
#include "ui/arena/name_form.h"
#include "ui/arena/trophy_road.h"
#include "ui/battle/battle_hud.h"
#include "ui/battle/game_gui.h"
#include "ui/camp/camp_gui.h"
#include "ui/camp/profile_texts.h"
#include "ui/environment/environment_manager.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

constexpr float kMirrorMatchDelay = 1;

}  // namespace

ArenaPanel::ArenaPanel(Ui_Manager& ui) : PanelFamily(ui, SetUpStep::Arena), arena_Gui(ui.Hold(ui.arena_Gui)) {
    LayOut(arena_Gui);
}

void ArenaPanel::Init() {
    ui.profile->Show(*arena_Gui.profile);
    OnClick(ui.camp_Gui->arena_Btn, [this] { OpenArena(); });
    OnClick(arena_Gui.searchBattle_Btn, [this] { SearchBattle(); });
    OnClick(arena_Gui.closeSearchBattle_Btn, [this] { CloseSearchBattle(true); }, PressSound::Back);
    OnClose(arena_Gui.back_Btn, WhichGuiIsOpen::Arena_Gui, [this] { CloseArena(); });
}

bool ArenaPanel::CheckGates() {
    if (ui.siege_Manager->CountSiegesCompleted() < ui.arenaCompletedSieges) {
        ui.ShowInfo(fmt::format("Complete At Least {} Siege!", ui.arenaCompletedSieges), "Info_Siege");
        return false;
    }
    if (!ui.internetValidator->HasGlobalTime(true)) {
        ui.ShowInfo("No internet connection");
        return false;
    }
    return ui.CheckArmyIsOnField();
}

void ArenaPanel::OpenArena() {
    if (!CheckGates()) return;
    arena_Gui.SetCanvas(true);
    ui.SetCampState(false);
    CloseSearchBattle(false);
    ui.dailyWins->Open();
    ui.trophyRoad->ScrollToNext();
    ui.SetGameMode(GameMode::Arena_Mode);
    ui.nameForm->AskIfUnnamed();
}

void ArenaPanel::CloseArena() {
    arena_Gui.SetCanvas(false);
    ui.SetCampState(true);
    ui.army_Manager->ResetArmyPlayer();
    ui.army_Manager->ResetArmyEnemy();
    ui.environment_Manager->SetEnvironment(EnvironmentType::None);
    ui.SetGameMode(GameMode::None);
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Camp_Gui);
}

void ArenaPanel::RefreshTrophies() {
    ui.profile->SetTrophiesTexts();
    ui.trophyRoad->Refresh();
}

void ArenaPanel::SearchBattle() {
    // A message from the backend can have taken the name form away unanswered.
    if (ui.nameForm->AskIfUnnamed()) return;
    OpenSearchBattle();
    if (ui.connectionScreen->playOnline) {
        ui.connectionScreen->Connect();
    } else {
        mirrorMatch = Delay(kMirrorMatchDelay, [this] { DelayAutoStartArenaBattle(); });
    }
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Between);
}

void ArenaPanel::OpenSearchBattle() {
    arena_Gui.searchBattlePanel->SetActive(true);
    arena_Gui.searchAnimation->SetAnimation("Loop", true);
}

void ArenaPanel::CloseSearchBattle(bool disconnect) {
    arena_Gui.searchBattlePanel->SetActive(false);
    if (disconnect) {
        ui.connectionScreen->Abort();
        mirrorMatch.Stop();
    }
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Arena_Gui);
}

void ArenaPanel::DelayAutoStartArenaBattle() {
    const Army_Manager& army = *ui.army_Manager;
    const auto levels = army.ConvertGridArmyValuesFromString(army.ReturnGridArmyValuesInString());
    SetArenaBattle(PlayerPrefs_Saves::LoadGrid(), levels.value());
    SetArenaGamePanel(PlayerPrefs_Saves::LoadPlayerLevel(), PlayerPrefs_Saves::LoadTrophies(), PlayerPrefs_Settings::LoadName());
}

void ArenaPanel::SetArenaBattle(const std::string& gridEnemy, const std::vector<ArmyValues>& armyLevels) {
    ui.OpenGameCamera();
    ui.cameraManager_Battle->blockTouches = true;
    Grid_Manager& grids = *ui.grid_Manager;
    grids.SetGridFinalPlayer(PlayerPrefs_Saves::LoadGrid(), grids.Corners(), true);
    grids.SetGridFinalEnemy(gridEnemy, armyLevels, grids.SetGridCorners(gridEnemy), true);
    SetArenaEnvironmentBasedOnTrophies();
    ui.hud->SetArmyInfoContentGame(armyLevels);
    ui.hud->OpenGamePanel();

    arena_Gui.SetCanvas(false);
    grids.SetGridState(grids.gridPlayer_Parent, false);
    grids.SetGridState(grids.gridEnemy_Parent, false);
    RegisterArmies(armyLevels);
    StartCountDown();
    ui.audio_Manager->PlayBattleMusic();
}

void ArenaPanel::SetArenaEnvironmentBasedOnTrophies() {
    ui.environment_Manager->SetEnvironment(ArenaOf(PlayerPrefs_Saves::LoadTrophies()).environment);
}

void ArenaPanel::RegisterArmies(const std::vector<ArmyValues>& enemy) {
    Army_Manager& armies = *ui.army_Manager;
    armies.SetArmyParent(nullptr);
    armies.ResetDeadArmyCount();
    armies.ResetTotalArmyCount();
    armies.ResetRaritiesEnemyArmy();
    armies.SetRaritiesEnemyArmy(enemy);
    ui.gameController->AddPlayerBotsFromArmyManager();
    ui.gameController->AddEnemyBotsFromArmyManager();
}

void ArenaPanel::StartCountDown() {
    AnimatedWidget& countDown = *ui.game_Gui->fightSkeletonGraphic;
    countDown.SetActive(true);
    countDown.SetAnimation("Countdown", false, [this, &countDown] {
        ui.gameController->StartBattle();
        ui.cameraManager_Battle->blockTouches = false;
        countDown.SetActive(false);
    });
}

void ArenaPanel::SetArenaGamePanel(int enemyLevel, int trophiesEnemy, const std::string& nameEnemy) {
    ui.hud->SetArenaGamePanel(enemyLevel, trophiesEnemy, nameEnemy);
}

}  // namespace muster
