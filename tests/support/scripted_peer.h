#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/net/listener.h"

namespace muster {

/// A server on a free loopback port that records what it is sent and does what a test tells it to. Touch it only
/// while the network is settled; its hooks run on the network thread.
class ScriptedPeer {
public:
    explicit ScriptedPeer(Protocol protocol);

    std::function<void(Peer&, const std::string& target)> onOpen;
    std::function<void(Peer&, const std::string& message)> onMessage;

    std::vector<std::string> targets;
    std::vector<std::string> received;
    /// The open connections, oldest first.
    std::vector<Peer*> connections;

    int Port() const { return listener.Port(); }
    Peer& Newest() { return *connections.at(connections.size() - 1); }

private:
    class Visit;

    Listener listener;
};

}  // namespace muster
