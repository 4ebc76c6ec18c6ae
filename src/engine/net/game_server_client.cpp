#include "engine/net/game_server_client.h"

#include "engine/net/message_json.h"
#include "engine/net/wire_message.h"

namespace muster {
namespace {

/// Takes the listener by value, because it may remove itself while it runs.
template <class Callback, class... Args>
void Raise(Callback listener, const Args&... args) {  // NOLINT(performance-unnecessary-value-param): it must copy
    if (listener) listener(args...);
}

}  // namespace

void GameServerClient::Connect(const std::string& host, int port) {
    Disconnect();
    socket.emplace(Protocol::Framed, Url{host, port});
}

void GameServerClient::Disconnect() {
    socket.reset();
    connected = false;
}

void GameServerClient::Login(const std::string& user, const std::string& password, const std::string& zone) {
    Send({.kind = WireKind::login, .params = {{"user", user}, {"password", password}, {"zone", zone}}});
}

void GameServerClient::JoinRoom(const std::string& room) {
    Send({.kind = WireKind::joinRoom, .room = room});
}

void GameServerClient::SendExtension(const std::string& cmd, KeyValues params, const std::string& room) {
    Send({WireKind::extension, cmd, room, std::move(params)});
}

void GameServerClient::InitUdp(const std::string& host, int port) {
    Network::SendDatagram({host, port}, WireMessage{.kind = WireKind::udpInit, .params = {{"user", userId}}}.Encode());
}

void GameServerClient::Send(const WireMessage& message) {
    if (connected) socket->Send(message.Encode());
}

void GameServerClient::ProcessEvents() {
    while (const auto event = socket ? socket->Poll() : std::nullopt) {
        switch (event->kind) {
            case SocketEvent::Kind::Opened:
                connected = true;
                Raise(listeners.connection, true);
                break;
            case SocketEvent::Kind::Message: Take(event->text); break;
            case SocketEvent::Kind::Closed: End(event->text.empty() ? "closed by the server" : event->text); break;
        }
    }
}

void GameServerClient::Take(const std::string& bytes) {
    WireMessage message;
    try {
        message = WireMessage::Decode(bytes);
        if (message.kind == WireKind::loggedIn) userId = message.params.GetInt("user");
    } catch (const MessageError& error) {
        return End(error.what());
    }
    Dispatch(message);
}

void GameServerClient::Dispatch(const WireMessage& message) {
    switch (message.kind) {
        case WireKind::loggedIn: return Raise(listeners.login, userId);
        case WireKind::loginError: return Raise(listeners.loginError);
        case WireKind::roomJoined: return Raise(listeners.roomJoin, message.room);
        case WireKind::roomJoinError: return Raise(listeners.roomJoinError);
        case WireKind::extension: return Raise(listeners.extensionResponse, message.cmd, message.params);
        default: return;
    }
}

void GameServerClient::End(const std::string& reason) {
    const bool wasConnected = connected;
    Disconnect();
    if (wasConnected) {
        Raise(listeners.connectionLost, reason);
    } else {
        Raise(listeners.connection, false);
    }
}

}  // namespace muster
