/*
 * Passes a checked opponent to the arena view and reports the player's arrival and the match
 * result to the room, all through SendToRoom.
 */
#include "online/game_server/multiplayer_controller.h"

#include "engine/net/game_server_client.h"
#include "online/game_server/data_types.h"
#include "online/game_server/network_utils.h"
#include "online/online_views.h"

namespace muster {
namespace {

void SendToRoom(const std::string& cmd, KeyValues params = {}) {
    const NetworkUtils& match = NetworkUtils::Current();
    // The room is known only once the join has been confirmed, and Disconnect clears it; the test
    // also guards the dereference below.
    if (!NetworkUtils::IsConnected() || !match.connectedRoom) return;
    match.connection->SendExtension(cmd, std::move(params), *match.connectedRoom);
}

}  // namespace

void MultiplayerController::Receive_AddEnemie(const Opponent& opponent) {
    // The army is used as it comes, so it must already have passed ReadOutsideArmy.
    uimanager->SetArenaBattle(opponent.grid, opponent.armyLevels);
    uimanager->SetArenaGamePanel(opponent.level, opponent.elo, opponent.name);
}

void MultiplayerController::Send_UserJoined(const std::string& name) {
    SendToRoom(DataTypes::CLIENT_JOINED, {{"PLAYER_NAME", name}});
}

void MultiplayerController::Send_Won() {
    SendToRoom(DataTypes::CLIENT_WON);
}

void MultiplayerController::Send_Draw() {
    SendToRoom(DataTypes::CLIENT_DRAW);
}

void MultiplayerController::Send_Lost() {
    SendToRoom(DataTypes::CLIENT_LOST);
}

}  // namespace muster
