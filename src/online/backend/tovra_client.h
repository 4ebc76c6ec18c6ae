#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/facade.h"
#include "engine/core/signal.h"
#include "engine/net/socket.h"
#include "engine/scene/component.h"
#include "online/backend/client_data_buffer.h"

namespace muster {

/// Owns the WebSocket to the backend: a login or account-creation socket first, then the game socket. Whatever
/// arrives is queued, and handed on at one message a frame.
class TovraClient : public Component, public Facade<TovraClient> {
public:
    /// `Connecting` means that the socket is open.
    enum class State { Disconnect, Connecting };
    using BytesEvent = Signal<const std::string&>;

    static TovraClient& Instance() { return Current(); }

    BytesEvent _receiveCallBack;
    /// Where the game socket goes; each login reply sets them.
    std::string ServerAddress;
    int ServerPort = 0;

    bool IsOpen() const { return _state == State::Connecting; }

    /// Each makes a socket the current one, and connects it half a second later: the game socket, a login socket, an
    /// account-creation socket. They throw std::invalid_argument when the address is none.
    void StartWebSocketClient();
    void StartWebSocketClient(const std::string& id);
    void StartWebSocketClientCreate();

    void SendMessageString(const std::string& b);

    /// Closes the current socket and forgets the messages that still wait.
    void CloseWSClient();

    void Update() override;
    void OnApplicationQuit() override;

private:
    enum class Kind { Login, Creation, Game };

    struct Connection {
        Kind kind;
        Url url;
        /// Null before the handshake and after the close.
        std::unique_ptr<Socket> socket;
        bool hasClosed = false;
    };

    void Open(Kind kind, const std::string& address, const std::string& secret = "");
    void SendConnect();
    void Reconnect();
    void PollCurrent();
    void PollReplaced();
    void RunCloseSteps();

    State _state = State::Disconnect;
    std::optional<Connection> wsc;
    /// The login attempt before the current one, kept in case a slow backend still answers it.
    std::unique_ptr<Socket> replaced;
    ClientDataBuffer mailbox;
    RoutineHandle handshake;
    RoutineHandle reconnect;
};

}  // namespace muster
