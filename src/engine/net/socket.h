#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/network.h"
#include "engine/net/url.h"

namespace muster {

class Transport;

struct SocketEvent {
    enum class Kind { Opened, Message, Closed };

    Kind kind;
    /// The message, or why the connection ended; empty for an orderly close.
    std::string text;
};

/// An outgoing connection, used from the main thread. No call blocks: the work is done on the network thread and its
/// results wait here, in order, to be polled. Every connection ends with one `Closed`, also one that never opened.
/// Opening has a time-out of a few seconds, and a peer that sends much more than is polled is disconnected.
class Socket {
public:
    /// Starts connecting.
    Socket(Protocol protocol, const Url& url);
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    /// Closes the connection once what was sent has gone out.
    ~Socket();

    void Send(std::string message);

    /// The oldest event that had arrived by the last `Network::Deliver`.
    std::optional<SocketEvent> Poll();

private:
    class Inbox;

    std::shared_ptr<Inbox> inbox;
    std::shared_ptr<Transport> transport;
};

}  // namespace muster
