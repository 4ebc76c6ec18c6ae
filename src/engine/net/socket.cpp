/*
 * Passes connection events from the network thread to a main thread that polls for them. The
 * transport reports to an inbox which the socket shares with it, and the inbox queues each event
 * under a mutex, stamped with the round in which it came. Polling takes the oldest event, but only
 * once that round is over.
 */
#include "engine/net/socket.h"

#include <deque>
#include <mutex>

#include "engine/net/detail/transport.h"

namespace muster {
namespace {

constexpr size_t kMaxWaitingMessages = 8192;
constexpr size_t kMaxWaitingBytes = 16 * kMaxMessageBytes;

}  // namespace

/// Carries events from the network thread to the main thread.
class Socket::Inbox final : public Conversation {
public:
    void OnOpen(Peer&, const std::string&) override { Push({SocketEvent::Kind::Opened}); }
    void OnClose(const std::string& error) override { Push({SocketEvent::Kind::Closed, error}); }

    void OnMessage(Peer& peer, std::string message) override {
        // Only messages are turned away when the inbox is full; opening and closing are queued
        // regardless.
        if (IsFull()) return peer.Drop("too many messages");
        Push({SocketEvent::Kind::Message, std::move(message)});
    }

    std::optional<SocketEvent> Pop() {
        const std::lock_guard lock(mutex);
        // An event of the current round stays hidden: one stamped 7 comes out only when the round
        // is no longer 7. Looking at the front is enough, since events are queued in order of
        // arrival.
        if (waiting.empty() || waiting.front().round == NetworkThread::Get().round) return std::nullopt;
        SocketEvent event = std::move(waiting.front().event);
        waiting.pop_front();
        bytes -= event.text.size();
        return event;
    }

private:
    struct Arrival {
        SocketEvent event;
        uint64_t round;
    };

    bool IsFull() {
        const std::lock_guard lock(mutex);
        return waiting.size() >= kMaxWaitingMessages || bytes >= kMaxWaitingBytes;
    }

    void Push(SocketEvent event) {
        const std::lock_guard lock(mutex);
        bytes += event.text.size();
        waiting.push_back({std::move(event), NetworkThread::Get().round});
    }

    std::mutex mutex;
    std::deque<Arrival> waiting;
    size_t bytes = 0;
};

// The inbox is declared before the transport, so it already exists when MakeTransport receives it.
Socket::Socket(Protocol protocol, const Url& url)
    : inbox(std::make_shared<Inbox>()), transport(MakeTransport(protocol, inbox)) {
    transport->Dial(url);
}

Socket::~Socket() {
    transport->Close();
}

void Socket::Send(std::string message) {
    transport->Send(std::move(message));
}

std::optional<SocketEvent> Socket::Poll() {
    return inbox->Pop();
}

}  // namespace muster
