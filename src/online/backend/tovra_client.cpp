/*
 * Opens a backend socket after a short delay, polls it from Update and feeds its messages through
 * one mailbox to _receiveCallBack. The three Start methods differ in address and Kind, and Open
 * does the shared work of replacing wsc and restarting the timers. Kind then decides what a close
 * means: a game socket takes the login hash with it, and a game or creation socket leads back to
 * the login loop. Closing goes through RunCloseSteps, except at application quit, where the
 * sockets are simply dropped.
 */
#include "online/backend/tovra_client.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "online/backend/sockets_connection.h"
#include "state/backend/server_data.h"
#include "state/debugger_vesk.h"

namespace muster {
namespace {

constexpr float kHandshakeDelay = 0.5f;
constexpr float kReconnectDelay = 0.5f;

std::string LoginAddress(std::string_view query) {
    return fmt::format("ws://{}/login?{}", Settings::Get<std::string>("backend_login_host"), query);
}

}  // namespace

void TovraClient::StartWebSocketClient() {
    const ServerData& data = ServerData::Current();
    const std::string authority = Url{ServerAddress, ServerPort}.Authority();
    // The address ends in a bare "hash=" because the hash travels as a separate argument, which
    // Open appends only after logging the address.
    Open(Kind::Game, fmt::format("ws://{}/?_id={}&hash=", authority, PercentEncode(data.PlayerId)), data.HashId);
}

void TovraClient::StartWebSocketClient(const std::string& id) {
    Open(Kind::Login, LoginAddress("_id=" + PercentEncode(id)));
}

void TovraClient::StartWebSocketClientCreate() {
    Open(Kind::Creation, LoginAddress("country_code=GR&country_name=ellada"));
}

void TovraClient::Open(Kind kind, const std::string& address, const std::string& secret) {
    DebuggerVesk::Log("Connect to " + address);
    const auto url = Url::Parse("ws", address + PercentEncode(secret));
    // Thrown before any member changes, so a bad address leaves the current connection and its
    // timers as they were.
    if (!url) throw std::invalid_argument("not an address: " + address);

    // A login or creation attempt keeps the previous socket listening, while a game socket drops
    // it. Before the handshake there is no socket to keep, and replaced becomes null.
    replaced = wsc && kind != Kind::Game ? std::move(wsc->socket) : nullptr;
    wsc = Connection{kind, *url};
    _state = State::Disconnect;
    // A reconnect still waiting from an earlier close would otherwise start the login loop over
    // this new connection.
    reconnect.Stop();
    handshake.Stop();
    handshake = Delay(kHandshakeDelay, [this] { SendConnect(); });
}

void TovraClient::SendConnect() {
    // CloseWSClient may have emptied wsc during the delay, and then there is nothing left to
    // connect.
    if (wsc) wsc->socket = std::make_unique<Socket>(Protocol::WebSocket, wsc->url);
}

void TovraClient::Reconnect() {
    SocketsConnection::Instance().StartLoginLoop();
}

void TovraClient::SendMessageString(const std::string& b) {
    if (!IsOpen()) return LogError("It is not connected (WS Client)");
    // A closed game socket is null while its last messages are still being handled, although
    // IsOpen holds until RunCloseSteps; text sent in that time is dropped.
    if (wsc->socket) wsc->socket->Send(b);
}

void TovraClient::Update() {
    PollReplaced();
    PollCurrent();
    // What a game socket said before it closed is still handled as said to a player who is logged in.
    if (wsc && wsc->hasClosed && (wsc->kind != Kind::Game || mailbox.IsEmpty())) RunCloseSteps();
    // Taken after the close check, so a game socket that closes with two messages waiting has them
    // handled in this frame and the next, and its close steps run in the third.
    if (const auto message = mailbox.Take()) _receiveCallBack(*message);
}

void TovraClient::PollReplaced() {
    while (replaced) {
        auto event = replaced->Poll();
        if (!event) return;
        // An overrun here drops only the replaced socket; the current connection and the queued
        // messages stay.
        const bool overrun = event->kind == SocketEvent::Kind::Message && !mailbox.Add(std::move(event->text));
        if (overrun || event->kind == SocketEvent::Kind::Closed) replaced.reset();
    }
}

void TovraClient::PollCurrent() {
    // wsc is tested on every pass because the body can reset the socket or, through CloseWSClient,
    // the whole connection.
    while (auto event = wsc && wsc->socket ? wsc->socket->Poll() : std::nullopt) {
        if (event->kind == SocketEvent::Kind::Opened) {
            DebuggerVesk::Log("Connected to webSocket server");
            _state = State::Connecting;
        } else if (event->kind == SocketEvent::Kind::Closed) {
            if (!event->text.empty()) DebuggerVesk::Log("WS Err msg : " + event->text, DebugStatus::Error);
            wsc->socket.reset();
            wsc->hasClosed = true;
        } else if (!mailbox.Add(std::move(event->text))) {
            LogWarning("The backend sends more than can be handled, and is disconnected");
            CloseWSClient();
        }
    }
}

void TovraClient::CloseWSClient() {
    mailbox.Initialize();
    if (wsc) RunCloseSteps();
}

void TovraClient::RunCloseSteps() {
    DebuggerVesk::Log("Disconnected to WebSocket server");
    // Copied first, since the reset on the next line destroys the connection that holds it.
    const Kind kind = wsc->kind;
    wsc.reset();
    _state = State::Disconnect;
    if (kind == Kind::Game) ServerData::Current().HashId.clear();
    if (kind != Kind::Login) reconnect = Delay(kReconnectDelay, [this] { Reconnect(); });
}

void TovraClient::OnApplicationQuit() {
    wsc.reset();
    replaced.reset();
    _state = State::Disconnect;
}

}  // namespace muster
