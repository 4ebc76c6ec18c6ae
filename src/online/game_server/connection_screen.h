#pragma once

#include "online/game_server/zone_connection.h"

namespace muster {

class ArenaView;
class Army_Manager;
class MessageHandler;

/// The search for an arena match: validates the player and the army, stores the trophies that the server reports and
/// joins the match room that it names, where `MessageHandler` takes over. The client stays connected through the match.
class ConnectionScreen : public ZoneConnection {
public:
    ConnectionScreen();

    ArenaView* uimanager = nullptr;
    Army_Manager* army_Manager = nullptr;
    MessageHandler* messageHandler = nullptr;

    const std::string version;
    /// Off, the arena is a mirror match and needs no server.
    const bool playOnline;

    void Connect();

    /// From `Connect` until the opponent has arrived or the search has ended otherwise.
    bool IsSearching() const { return IsUnderWay(); }
    void OpponentFound() { Finish(); }

    /// Deletes every key of the preference store; for a developer's control.
    static void DeletePlayerPref();

private:
    void AddListeners(GameServerListeners& listeners) override;
    void OnLogin(int userId) override;
    void OnExtensionResponse(const std::string& cmd, const KeyValues& params) override;
    void OnFailure() override;
    void OnPermission(const KeyValues& params);
    void OnRoomJoin(const std::string& room);

    const bool isTestRoom;
    int loginUserId = -1;
};

}  // namespace muster
