/*
 * Forwards calls from the online services to the panels and managers that `Ui_Manager` holds, so
 * that those services need to know just the two view interfaces. It keeps no state of its own. The
 * targets are looked up at the time of each call, so they must exist before the first message
 * arrives.
 */
#include "ui/backend/online_relay.h"

#include "progression/player_level_manager.h"
#include "progression/siege_manager.h"
#include "ui/arena/name_form.h"
#include "ui/arena/trophy_road.h"
#include "ui/backend/text_reciever.h"
#include "ui/camp/profile_texts.h"
#include "ui/extras/extras_panel.h"
#include "ui/overlays/overlays.h"
#include "ui/settings/settings_gui.h"
#include "ui/troops/upgrade_panel.h"
#include "ui/ui_manager.h"

namespace muster {

void OnlineRelay::Init() {
    // While the cache has no id, the label is emptied and does not show a bare "Player ID: ".
    ui.settings_Gui->playerID_Txt->Add<TextReciever>(TextBinding{.TypeOfSetting = EnumVesk::TypeOfSettings::Player,
                                                                 .StatName = "_id",
                                                                 .TextAtBegining = "Player ID: ",
                                                                 .ifNoValueEmptyText = true});
}

void OnlineRelay::ShowServerInfo(std::string_view text) {
    ui.ShowInfo(text, {0, -350, 0}, false, "None");
}

void OnlineRelay::OpenNotification(std::string_view text) {
    ui.overlays->OpenNotification(text);
}

void OnlineRelay::SetStateBlockPanel(bool state) {
    ui.nameForm->SetStateBlockPanel(state);
}

void OnlineRelay::HideUsernamePanel() {
    ui.nameForm->Hide();
}

void OnlineRelay::RefreshTrophyRoad() {
    ui.trophyRoad->Refresh();
}

void OnlineRelay::SetStoneChests() {
    ui.extras->SetStoneChests();
}

void OnlineRelay::SetUpgradeCardPanel() {
    ui.upgrade->SetUpgradeCardPanel();
}

void OnlineRelay::CheckCanAttackSiege() {
    ui.siege_Manager->CheckCanAttackSiege();
}

void OnlineRelay::RefreshPlayerLevel() {
    // The profile's experience texts are redrawn only if the first call reports true, while the
    // values that depend on the level are set in either case, after the experience.
    if (ui.playerLevel_Manager->SetExpBasedOnPlayerLevel()) ui.profile->SetExpInfos();
    ui.playerLevel_Manager->SetValuesBasedOnPlayerLevel();
}

}  // namespace muster
