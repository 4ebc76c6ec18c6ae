/*
 * Switches the menu state and what depends on it, answers the back key, and changes between the
 * menu and battle cameras. `Awake` sets the camp state first, and `CanvasInit` then initialises
 * the families. Later changes of state go through `SetWhichGuiIsOpen`, and the stored state
 * decides which close operation the back key runs.
 */
#include "ui/ui_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "army/army_manager.h"
#include "army/camera_manager.h"
#include "army/drag_troop_manager.h"
#include "battle/audio_manager.h"
#include "battle/camera_battle_manager.h"
#include "engine/input/input.h"
#include "engine/render/light.h"
#include "engine/services/application.h"
#include "engine/tween/tween.h"
#include "progression/player_level_manager.h"
#include "state/player_prefs_saves.h"
#include "ui/camp/camp_gui.h"
#include "ui/camp/camp_panel.h"
#include "ui/overlays/overlays.h"

namespace muster {
namespace {

constexpr int kTweenCapacity = 500;

bool HasShadows(WhichGuiIsOpen state) {
    using enum WhichGuiIsOpen;
    return state == Camp_Gui || state == Collection_Gui || state == UpgradeCard_Gui || state == LevelUpCard ||
           state == PowerUp;
}

}  // namespace

void Ui_Manager::Awake() {
    Tween::SetCapacity(kTweenCapacity);
    gameMode = GameMode::None;
    // This already uses `dragTroop_Manager`, which must be set by now. A listener that connects
    // only in a family's `Init` does not hear this first change.
    SetWhichGuiIsOpen(WhichGuiIsOpen::Camp_Gui);
    skipTutorial = false;
}

void Ui_Manager::Update() {
    if (Input::GetKeyDown(Key::Back)) Android_BackButton();
}

void Ui_Manager::CanvasInit() {
    // The stable sort keeps families of the same step in the order they were added. No `Init` may
    // add a family, as that could invalidate the loop below.
    std::ranges::stable_sort(families, {}, &PanelFamily::step);
    for (PanelFamily* family : families) family->Init();
}

void Ui_Manager::SetWhichGuiIsOpen(WhichGuiIsOpen guiIsOpen) {
    // Stored before anything else, so that listeners who ask for the state get the new one; they
    // are told last, when selection and shadows are already settled.
    whichGuiIsOpen = guiIsOpen;
    if (guiIsOpen == WhichGuiIsOpen::Camp_Gui) {
        dragTroop_Manager->ResetSelected(true, true);
    } else {
        camp->CloseFocusTroop();
    }
    QualitySettings::SetShadows(HasShadows(guiIsOpen));
    stateChanged(guiIsOpen);
}

bool Ui_Manager::CloseFrontPanel() {
    const auto close = closers.find(whichGuiIsOpen);
    if (close == closers.end()) return false;
    close->second();
    return true;
}

void Ui_Manager::Android_BackButton() {
    if (whichGuiIsOpen == WhichGuiIsOpen::Between) return;
    // A blocker counts only if its parents are active too. The key is then swallowed without a
    // sound.
    if (std::ranges::any_of(backBlockers, &Widget::ActiveInHierarchy)) return;
    if (!CloseFrontPanel()) Application::Quit();
    audio_Manager->MenuClickBack();
}

// Leaves the menu state alone; that is set separately through `SetWhichGuiIsOpen`.
void Ui_Manager::SetCampState(bool state) {
    camp_Gui->SetPanel(state);
    army_Manager->SetCampsState(state);
    grid_Manager->SetGridState(grid_Manager->gridCamp_Parent, state);
}

void Ui_Manager::ShowInfo(std::string_view info, Vec3 tempPos, bool useIcon, std::string_view infoID) {
    overlays->ShowInfo(info, tempPos, useIcon, infoID);
}

void Ui_Manager::ShowInfo(std::string_view info, std::string_view infoID) {
    ShowInfo(info, {}, infoID != "None", infoID);
}

bool Ui_Manager::CheckArmyIsOnField() {
    if (army_Manager->currentArmy == 0) ShowInfo("Use At Least 1 Troop!", "Info_Power");
    return army_Manager->currentArmy != 0;
}

void Ui_Manager::OpenGameCamera() {
    menuCamera->SetActive(false);
    gameCamera->SetActive(true);
    // Only the camera just switched on is reset, here and in `OpenMenuCamera`.
    cameraManager_Battle->ResetEverything();
}

void Ui_Manager::OpenMenuCamera() {
    menuCamera->SetActive(true);
    gameCamera->SetActive(false);
    cameraManager->ResetEverything();
}

Tier Ui_Manager::GetChestTierBasedOnCurrentTrophies() {
    return PlayerLevel_Manager::TierOfTrophies(PlayerPrefs_Saves::LoadTrophies());
}

std::string Ui_Manager::GetTierTitle(Tier tier) {
    return tier == Tier::None ? "" : fmt::format("Tier {}", static_cast<int>(tier));
}

}  // namespace muster
