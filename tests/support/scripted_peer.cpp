/*
 * Gives each connection a Visit that logs to the shared ScriptedPeer and then calls the test's
 * hook.
 */
#include "support/scripted_peer.h"

namespace muster {

class ScriptedPeer::Visit final : public Conversation {
public:
    explicit Visit(ScriptedPeer& script) : script(script) {}

    void OnOpen(Peer& peer, const std::string& target) override {
        // Recorded before the hook runs, so the hook can already use Newest(). The pointer is kept
        // because OnClose gets no peer to erase.
        script.connections.push_back(connection = &peer);
        script.targets.push_back(target);
        if (script.onOpen) script.onOpen(peer, target);
    }

    void OnMessage(Peer& peer, std::string message) override {
        script.received.push_back(message);
        if (script.onMessage) script.onMessage(peer, message);
    }

    void OnClose(const std::string&) override { std::erase(script.connections, connection); }

private:
    ScriptedPeer& script;
    Peer* connection = nullptr;
};

ScriptedPeer::ScriptedPeer(Protocol protocol)
    : listener(protocol, 0, [this] { return std::make_shared<Visit>(*this); }) {
    listener.Resume();
}

}  // namespace muster
