#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/key_values.h"
#include "engine/net/socket.h"

namespace muster {

struct WireMessage;

/// What a `GameServerClient` reports. A listener that is not set misses its event.
struct GameServerListeners {
    std::function<void(bool success)> connection;
    std::function<void(int userId)> login;
    std::function<void()> loginError;
    std::function<void(const std::string& room)> roomJoin;
    std::function<void()> roomJoinError;
    std::function<void(const std::string& cmd, const KeyValues& params)> extensionResponse;
    /// The server closed the connection, or sent something that is no message.
    std::function<void(const std::string& reason)> connectionLost;
};

/// The client of a multiplayer game server: one TCP connection, a login to a zone, rooms, and extension requests
/// that carry `KeyValues`. No call blocks, and listeners are called only inside `ProcessEvents`.
class GameServerClient {
public:
    void SetEventListeners(GameServerListeners newListeners) { listeners = std::move(newListeners); }
    void RemoveAllEventListeners() { listeners = {}; }

    void Connect(const std::string& host, int port);
    /// Raises no event. What was sent before still goes out.
    void Disconnect();
    bool IsConnected() const { return connected; }

    /// An empty user name and password log in a guest.
    void Login(const std::string& user, const std::string& password, const std::string& zone);
    void JoinRoom(const std::string& room);
    /// To the logic of `room`, or of the zone when it is empty.
    void SendExtension(const std::string& cmd, KeyValues params, const std::string& room = "");
    /// Tells the server from which address the logged-in user's datagrams come.
    void InitUdp(const std::string& host, int port);

    /// Calls the listeners for what has arrived. A listener may disconnect the client, but not destroy it.
    void ProcessEvents();

private:
    void Send(const WireMessage& message);
    void Take(const std::string& bytes);
    void Dispatch(const WireMessage& message);
    void End(const std::string& reason);

    GameServerListeners listeners;
    std::optional<Socket> socket;
    bool connected = false;
    int userId = -1;
};

}  // namespace muster
