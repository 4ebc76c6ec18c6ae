/*
 * Tests and tears down the shared game server connection.
 */
#include "online/game_server/network_utils.h"

#include "engine/net/game_server_client.h"

namespace muster {

bool NetworkUtils::IsConnected() {
    return Current().connection && Current().connection->IsConnected();
}

void NetworkUtils::Disconnect() {
    NetworkUtils& shared = Current();
    // Emptying the shared pointer first makes IsConnected false at once, while the local copy
    // keeps the client alive until it is closed.
    if (const auto client = std::exchange(shared.connection, nullptr)) {
        client->RemoveAllEventListeners();
        client->Disconnect();
    }
    shared.connectedRoom.reset();
    shared.localPlayerID = -1;
    shared.localPlayerName = kNoName;
}

}  // namespace muster
