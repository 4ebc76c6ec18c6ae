/*
 * Registers a player name with the game server. Login sends the same validation command as the
 * match search, but with an empty password and the IP address added. A set-username answer brings
 * the code that later serves as the password, and it is saved with the name and trophies. A
 * permission answer means here that the registration did not succeed, whatever its code.
 */
#include "online/game_server/set_username_connection.h"

#include "army/army_manager.h"
#include "engine/core/log.h"
#include "engine/net/game_server_client.h"
#include "engine/net/message_json.h"
#include "engine/store/player_prefs.h"
#include "online/game_server/connection_screen.h"
#include "online/game_server/data_types.h"
#include "online/game_server/network_utils.h"
#include "online/internet_validator.h"
#include "online/online_views.h"
#include "online/packages_manager.h"
#include "state/player_prefs_saves.h"
#include "state/player_prefs_settings.h"

namespace muster {

SetUsernameConnection::SetUsernameConnection() : ZoneConnection(DataTypes::kGameZone) {}

void SetUsernameConnection::Connect(const std::string& name) {
    Open();
    // Kept in NetworkUtils until the server answers; only OnRegistered writes it to the
    // preferences, so a refused name is not saved.
    NetworkUtils::Current().localPlayerName = name;
}

void SetUsernameConnection::OnLogin(int /*userId*/) {
    const std::string& name = NetworkUtils::Current().localPlayerName;
    // There is no code yet to send; the match search fills this field with the one that
    // OnRegistered saves.
    KeyValues params{{"PASSWORD", ""},
                     {"STORE", packagesManager->StoreWord()},
                     {"VERSION", connectionScreen->version},
                     {"USERNAME", name},
                     {"NICKNAME", name},
                     {"IP", internetValidator->GetIP()}};
    PutArmy(params, army_Manager->ReturnGridArmyValuesInString());
    sfs->SendExtension(DataTypes::CLIENT_VALIDATE, std::move(params));
    LogInfo("Command Sent!");
}

void SetUsernameConnection::OnExtensionResponse(const std::string& cmd, const KeyValues& params) {
    if (cmd == DataTypes::SERVER_CLIENT_SET_USERNAME) OnRegistered(params);
    if (cmd == DataTypes::SERVER_ALLOW_CONNECTION) OnRefused(params.GetInt("ERROR.CODE"));
}

void SetUsernameConnection::OnRegistered(const KeyValues& params) {
    const std::string code = params.GetText("PASSWORD");
    // Checked before anything is stored, so an answer without a code leaves the saved name, code
    // and trophies as they were.
    if (code.empty()) throw MessageError("the registration holds no code");
    StoreTrophies(params);
    PlayerPrefs_Settings::SaveName(NetworkUtils::Current().localPlayerName);
    PlayerPrefs_Saves::SavePvPCode(code);
    // Follows the setters, so that name, code and trophies are written out together.
    PlayerPrefs::Save();
    uimanager->RegisterUserName();
    LogInfo("Registered!");
    Abort();
}

void SetUsernameConnection::OnRefused(int code) {
    // Permission without a registration is no success either. There is no error code to report, so
    // the attempt is ended and the panel released directly.
    if (code == DataTypes::kAllowed) {
        Abort();
        OnFailure();
    } else if (code == DataTypes::kNameTaken) {
        Fail(kNameTakenInfo);
    } else {
        Refuse(code);
    }
    LogInfo("Register Failed!");
}

void SetUsernameConnection::OnFailure() {
    uimanager->SetStateBlockPanel(false);
}

}  // namespace muster
