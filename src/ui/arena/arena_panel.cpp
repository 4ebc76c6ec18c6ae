/*
 * Takes the player from the camp into an arena fight. `OpenArena` passes the gates and shows the
 * panel, and `SearchBattle` then either connects to the game server or, offline, starts a match
 * against the player's own army after a short delay. A match is set up in `SetArenaBattle`, and
 * the fight itself begins when the count-down animation ends. The results panel's events lead back
 * here to refresh the trophies or reopen the panel.
 */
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
#include "ui/battle/battlefield.h"
#include "ui/battle/game_gui.h"
#include "ui/battle/results_panel.h"
#include "ui/camp/camp_gui.h"
#include "ui/camp/profile_texts.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

constexpr float kMirrorMatchDelay = 1;

}  // namespace

// The widgets are laid out in the constructor because the `Init` methods attach handlers to them.
ArenaPanel::ArenaPanel(Ui_Manager& ui) : PanelFamily(ui, SetUpStep::Arena), arena_Gui(ui.Hold(ui.arena_Gui)) {
    LayOut(arena_Gui);
}

void ArenaPanel::Init() {
    ui.profile->Show(*arena_Gui.profile);
    OnClick(ui.camp_Gui->arena_Btn, [this] { OpenArena(); });
    OnClick(arena_Gui.searchBattle_Btn, [this] { SearchBattle(); });
    OnClick(arena_Gui.closeSearchBattle_Btn, [this] { CloseSearchBattle(true); }, PressSound::Back);
    OnClose(arena_Gui.back_Btn, WhichGuiIsOpen::Arena_Gui, [this] { CloseArena(); });
    ui.results->recorded.Add([this](GameMode mode, bool) {
        if (mode == GameMode::Arena_Mode) RefreshTrophies();
    });
    ui.results->left.Add([this](GameMode mode, bool reopen) {
        if (mode == GameMode::Arena_Mode && reopen) OpenArena();
    });
}

// Stops at the first gate that fails, so the player gets one message at a time. Network time is
// required because `DailyWins::Open` compares dates with it.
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
    // A fight hides the canvas without closing the search overlay, so the overlay can still be
    // active from the last match. Passing false takes it away without touching the connection.
    CloseSearchBattle(false);
    ui.dailyWins->Open();
    ui.trophyRoad->ScrollToNext();
    ui.SetGameMode(GameMode::Arena_Mode);
    // This must follow `CloseSearchBattle`, which marks `Arena_Gui` as the open one and would
    // overwrite the `Username` state that the form sets.
    ui.nameForm->AskIfUnnamed();
}

void ArenaPanel::CloseArena() {
    arena_Gui.SetCanvas(false);
    CloseBattlefield(ui);
    ui.SetGameMode(GameMode::None);
    OpenCamp(ui);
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
        // The handle is kept so that Cancel can stop the delay; otherwise the fight would start
        // after the search had been called off.
        mirrorMatch = Delay(kMirrorMatchDelay, [this] { DelayAutoStartArenaBattle(); });
    }
    // `Between` holds for as long as the search lasts; `CloseSearchBattle` puts `Arena_Gui` back.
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

// The opponent is a mirror of the player: the saved grid, the army's own levels, and the player's
// level, trophies and name.
void ArenaPanel::DelayAutoStartArenaBattle() {
    const Army_Manager& army = *ui.army_Manager;
    const auto levels = army.ConvertGridArmyValuesFromString(army.ReturnGridArmyValuesInString());
    SetArenaBattle(PlayerPrefs_Saves::LoadGrid(), levels.value());
    SetArenaGamePanel(PlayerPrefs_Saves::LoadPlayerLevel(), PlayerPrefs_Saves::LoadTrophies(),
                      PlayerPrefs_Settings::LoadName());
}

void ArenaPanel::SetArenaBattle(const std::string& gridEnemy, const std::vector<ArmyValues>& armyLevels) {
    SetArenaEnvironmentBasedOnTrophies();
    // Touches stay blocked through the whole set-up, until the count-down's callback releases
    // them.
    ui.cameraManager_Battle->blockTouches = true;
    ui.grid_Manager->SetGridFinalEnemy(gridEnemy, armyLevels, ui.grid_Manager->SetGridCorners(gridEnemy), true);
    arena_Gui.SetCanvas(false);
    LeaveGrids(ui);
    EnlistArmies(ui, armyLevels);
    StartCountDown();
    ui.audio_Manager->PlayBattleMusic();
}

void ArenaPanel::SetArenaEnvironmentBasedOnTrophies() {
    // The battlefield follows the current trophies, while the panel's title and picture follow the
    // best ever reached, so the two can show different arenas after losses.
    OpenBattlefield(ui, ArenaOf(PlayerPrefs_Saves::LoadTrophies()).environment);
}

void ArenaPanel::StartCountDown() {
    AnimatedWidget& countDown = *ui.game_Gui->fightSkeletonGraphic;
    countDown.SetActive(true);
    // The animation does not loop, and its callback is what starts the battle. The widget is
    // captured by reference and must outlive the animation.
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
