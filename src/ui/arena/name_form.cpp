/*
 * Asks for a name as long as no PvP code is saved, and keeps the form locked while an answer is
 * pending. Online, `SetUsername` hands the name to the server connection; offline it stores the
 * name itself and calls `RegisterUserName` at once. That method closes the form and refreshes what
 * depends on the name and the trophies.
 */
#include "ui/arena/name_form.h"

#include <algorithm>

#include "engine/gui/text_input.h"
#include "engine/store/player_prefs.h"
#include "online/game_server/connection_screen.h"
#include "online/game_server/set_username_connection.h"
#include "state/player_prefs_saves.h"
#include "state/player_prefs_settings.h"
#include "ui/arena/arena_gui.h"
#include "ui/arena/trophy_road.h"
#include "ui/backend/online_relay.h"
#include "ui/camp/camp_panel.h"
#include "ui/camp/profile_texts.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

constexpr int kShortestName = 3;

long CharacterCount(std::string_view utf8) {
    // Skips UTF-8 continuation bytes, which have the form 10xxxxxx, so accented letters count
    // once: "Zoë" is four bytes but three characters.
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

void StoreOfflineName(const std::string& name) {
    PlayerPrefs_Settings::SaveName(name);
    // Any code that is not empty keeps `AskIfUnnamed` from asking again.
    PlayerPrefs_Saves::SavePvPCode("dontplayonline");
    PlayerPrefs_Saves::SaveTrophies(0);
    PlayerPrefs_Saves::SaveTrophiesMax_Server(0);
    PlayerPrefs::Save();
}

}  // namespace

NameForm::NameForm(Ui_Manager& ui) : PanelFamily(ui, SetUpStep::Arena), arena_Gui(*ui.arena_Gui) {}

void NameForm::Init() {
    OnClick(arena_Gui.username_Btn, [this] { SetUsername(arena_Gui.usernameInputField->Text()); });
    OnClose(arena_Gui.closeUserName_Btn, WhichGuiIsOpen::Username, [this] { CloseUsername(); });
    arena_Gui.usernameInputField->onSubmit.Add([button = arena_Gui.username_Btn] {
        // The button is hidden while a request is pending, so submitting from the keyboard cannot
        // send the name twice.
        if (button->IsShown()) button->onClick();
    });
}

bool NameForm::AskIfUnnamed() {
    const bool isUnnamed = PlayerPrefs_Saves::LoadPvPCode().empty();
    if (isUnnamed) OpenUsername();
    return isUnnamed;
}

void NameForm::OpenUsername() {
    arena_Gui.usernamePanel->SetActive(true);
    arena_Gui.usernameInputField->Focus();
    // A name that was accepted leaves the block on, so it is cleared each time the form opens.
    SetStateBlockPanel(false);
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Username);
}

// Closing without a name leaves the arena altogether and returns to the camp, unlike `Hide`, which
// keeps the panel.
void NameForm::CloseUsername() {
    arena_Gui.SetCanvas(false);
    arena_Gui.usernamePanel->SetActive(false);
    ui.SetCampState(true);
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Camp_Gui);
}

void NameForm::Hide() {
    arena_Gui.usernamePanel->SetActive(false);
    // The state changes only if the form was in front, so that hiding it cannot displace another
    // GUI.
    if (ui.GetWhichGuiIsOpen() == WhichGuiIsOpen::Username) ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Arena_Gui);
}

void NameForm::SetUsername(const std::string& name) {
    if (CharacterCount(name) < kShortestName) {
        return ui.online->ShowServerInfo("Username must be at least 3 characters long!");
    }
    if (ui.connectionScreen->playOnline) {
        ui.setUsernameConnection->Connect(name);
    } else {
        StoreOfflineName(name);
        RegisterUserName();
    }
    SetStateBlockPanel(true);
}

void NameForm::RegisterUserName() {
    Hide();
    ui.profile->SetNameTexts();
    ui.profile->SetTrophiesTexts();
    ui.trophyRoad->Refresh();
    ui.camp->SetButtonsBasedOnProgress();
}

void NameForm::SetStateBlockPanel(bool state) {
    arena_Gui.blockPanel->SetActive(state);
    arena_Gui.loadingCanvasGroup->alpha = state ? 1 : 0;
    arena_Gui.username_Btn->SetActive(!state);
}

}  // namespace muster
