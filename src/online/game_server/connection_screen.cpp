/*
 * Runs the search for an opponent as a chain of server answers. After login it sends the player's
 * data and army for validation; the verified answer brings trophies, and the permission answer
 * names the room to join. Once the room is joined, other commands go to the message handler, which
 * calls OpponentFound to end the search. The player's name, id and room are kept in NetworkUtils,
 * where the handler and the room messages read them.
 */
#include "online/game_server/connection_screen.h"

#include "army/army_manager.h"
#include "engine/core/settings.h"
#include "engine/net/game_server_client.h"
#include "engine/store/player_prefs.h"
#include "online/game_server/data_types.h"
#include "online/game_server/message_handler.h"
#include "online/game_server/network_utils.h"
#include "online/online_views.h"
#include "online/packages_manager.h"
#include "state/player_prefs_saves.h"
#include "state/player_prefs_settings.h"

namespace muster {

ConnectionScreen::ConnectionScreen()
    : ZoneConnection(DataTypes::kGameZone),
      version(Settings::Get<std::string>("version")),
      playOnline(Settings::Get<bool>("playOnline")),
      isTestRoom(Settings::Get<bool>("isTestRoom")) {}

void ConnectionScreen::Connect() {
    Open();
    // Set after Open and read back in OnLogin. NetworkUtils::Disconnect resets the name, so it has
    // to be loaded again for a new search.
    NetworkUtils::Current().localPlayerName = PlayerPrefs_Settings::LoadName();
}

void ConnectionScreen::DeletePlayerPref() {
    PlayerPrefs::DeleteAll();
}

void ConnectionScreen::AddListeners(GameServerListeners& listeners) {
    listeners.roomJoin = [this](const std::string& room) { OnRoomJoin(room); };
    listeners.roomJoinError = [this] { Fail(kErrorInfo); };
    listeners.connectionLost = [this](const std::string&) { Fail("Connection lost."); };
}

void ConnectionScreen::OnLogin(int userId) {
    loginUserId = userId;
    const std::string& name = NetworkUtils::Current().localPlayerName;
    KeyValues params{{"STORE", packagesManager->StoreWord()},
                     {"VERSION", version},
                     {"USERNAME", name},
                     {"PASSWORD", PlayerPrefs_Saves::LoadPvPCode()},
                     {"NICKNAME", name}};
    PutArmy(params, army_Manager->ReturnGridArmyValuesInString());
    sfs->SendExtension(DataTypes::CLIENT_VALIDATE, std::move(params));
}

void ConnectionScreen::OnExtensionResponse(const std::string& cmd, const KeyValues& params) {
    // The client stays connected through the match, so commands can still arrive after the search
    // has ended; they are ignored here.
    if (!IsSearching()) return;
    if (cmd == DataTypes::SERVER_CLIENT_VERIFIED) {
        StoreTrophies(params);
        PlayerPrefs::Save();
        uimanager->RefreshTrophies();
    } else if (cmd == DataTypes::SERVER_ALLOW_CONNECTION) {
        OnPermission(params);
    } else {
        messageHandler->HandleMessage(cmd, params);
    }
}

void ConnectionScreen::OnPermission(const KeyValues& params) {
    // Allowed is -1, not 0: a code of 0 means maintenance and is refused like the other codes.
    if (const int code = params.GetInt("ERROR.CODE"); code != DataTypes::kAllowed) return Refuse(code);
    const std::string room = params.GetText("ROOM");
    sfs->InitUdp(server.Host_UDP, server.Port_UDP);
    // Must be set before the room is joined, because the message handler compares ENEMY_ID with it
    // to skip the player's own join message.
    NetworkUtils::Current().localPlayerID = loginUserId;
    sfs->JoinRoom(isTestRoom ? DataTypes::kTestRoom : room);
}

void ConnectionScreen::OnRoomJoin(const std::string& room) {
    // Recorded even when the search is already over, and before Begin, whose announcement is
    // dropped while no room is known.
    NetworkUtils::Current().connectedRoom = room;
    if (!IsSearching()) return;
    ExpectAnswer(Settings::Get<float>("opponent_timeout"));
    messageHandler->Begin();
}

void ConnectionScreen::OnFailure() {
    uimanager->CloseSearchBattle(false);
}

}  // namespace muster
