#pragma once

#include <functional>
#include <memory>

#include "engine/net/conversation.h"
#include "engine/net/network.h"

namespace muster {

/// Accepts connections on a loopback port and gives each a `Conversation` of its own. Over HTTP, what the
/// conversation sends is the response as it goes on the wire.
class Listener {
public:
    using Factory = std::function<std::shared_ptr<Conversation>()>;

    /// Takes the port, but refuses connections until `Resume`: whatever the conversations read on the network thread
    /// is set up in between. Port 0 takes a free one. Throws std::runtime_error when the port cannot be had.
    Listener(Protocol protocol, int port, Factory factory);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    int Port() const;

    /// Cuts every connection and refuses new ones, but keeps the port. No conversation is called afterwards.
    void Suspend();
    void Resume();

private:
    class Acceptor;

    std::shared_ptr<Acceptor> acceptor;
};

}  // namespace muster
