#pragma once

#include <string>

namespace muster {

/// The other end of a connection, as a `Conversation` sees it.
class Peer {
public:
    virtual void Send(std::string message) = 0;
    /// Closes the connection once what was sent has gone out.
    virtual void Close() = 0;
    /// Cuts the connection at once.
    virtual void Drop(const std::string& reason) = 0;

protected:
    ~Peer() = default;
};

/// One end's part in one connection. Every call comes on the network thread; one that throws drops the connection.
class Conversation {
public:
    virtual ~Conversation() = default;

    /// `target` is the path and query that an HTTP or WebSocket client asked for.
    virtual void OnOpen(Peer& /*peer*/, const std::string& /*target*/) {}
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the message is handed over, and most keep it
    virtual void OnMessage(Peer& /*peer*/, std::string /*message*/) {}
    /// `error` is empty after an orderly close.
    virtual void OnClose(const std::string& /*error*/) {}
};

}  // namespace muster
