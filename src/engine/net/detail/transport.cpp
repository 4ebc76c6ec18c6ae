/*
 * Runs the life of one connection, from opening through open and closing to ended. A dialled or
 * accepted socket passes through Connected to the protocol's Call or Greet, and Opened then starts
 * the reading, where each message taken up starts the next read. Dial, Send and Close post their
 * work to the network context, so that the phase and the outbox change in its handlers. Drop ends
 * the connection from any phase and tells the conversation once.
 */
#include "engine/net/detail/transport.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <tuple>

namespace muster {
namespace {

constexpr std::chrono::seconds kOpenTimeout(5);
constexpr std::chrono::seconds kCloseTimeout(1);

}  // namespace

Transport::Transport(std::shared_ptr<Conversation> conversation)
    : socket(NetworkThread::Get().context),
      conversation(std::move(conversation)),
      traffic(NetworkThread::Get().traffic),
      id(traffic.Add()),
      resolver(NetworkThread::Get().context),
      deadline(NetworkThread::Get().context) {}

void Transport::Dial(const Url& url) {
    traffic.SetOutgoing(id);
    asio::post(deadline.get_executor(), [self = shared_from_this(), url] { self->Resolve(url); });
}

void Transport::Resolve(const Url& url) {
    DropAfter(kOpenTimeout);
    const auto connected = Then([this, url] {
        Connected();
        Call(url);
    });
    ErrorCode isName;
    // An address needs no look-up, and so never waits behind the look-up of a name.
    if (const auto address = asio::ip::make_address(url.host, isName); !isName) {
        return socket.async_connect({address, static_cast<asio::ip::port_type>(url.port)}, connected);
    }
    resolver.async_resolve(url.host, std::to_string(url.port), [this, connected](ErrorCode error, const auto& found) {
        // The connection may have been dropped while the look-up ran, and connecting now would
        // open the closed socket again.
        if (error || phase == Phase::Ended) return connected(error);
        asio::async_connect(socket, found, connected);
    });
}

void Transport::Answer(Tcp::socket accepted) {
    socket = std::move(accepted);
    DropAfter(kOpenTimeout);
    Connected();
    Greet();
}

void Transport::Connected() {
    ErrorCode ignored;
    // Without the option small messages only wait a little longer.
    std::ignore = socket.set_option(Tcp::no_delay(true), ignored);
    traffic.Connected(id, socket.local_endpoint(ignored).port(), socket.remote_endpoint(ignored).port());
}

template <class Event>
void Transport::Tell(Event event) {
    try {
        // The copy keeps the conversation alive should it drop the connection.
        event(*std::shared_ptr(conversation));
    } catch (const std::exception& failure) {
        Drop(failure.what());
    }
}

void Transport::Opened(const std::string& target) {
    phase = Phase::Open;
    deadline.cancel();
    if (!outbox.empty()) Flush();
    Tell([&](Conversation& listener) { listener.OnOpen(*this, target); });
    // Booked after OnOpen, so that whatever it sent is already counted when this end can first
    // pass as settled. If OnOpen led to a drop, the id is gone and Traffic ignores the report.
    traffic.Opened(id);
    if (phase != Phase::Ended) Read();
}

void Transport::Received(std::string message) {
    Tell([&](Conversation& listener) { listener.OnMessage(*this, std::move(message)); });
    // Replies sent from OnMessage are counted before the message is booked as taken up, or a wait
    // could end between the two.
    traffic.Received(id);
    if (phase != Phase::Ended) Read();
}

void Transport::Send(std::string message) {
    // Counted at once on the caller's thread, so that a wait begun right after the call knows of
    // the message.
    traffic.Sent(id);
    asio::post(deadline.get_executor(), [this, self = shared_from_this(), message = std::move(message)]() mutable {
        if (phase == Phase::Closing || phase == Phase::Ended) return;
        outbox.push_back(std::move(message));
        // The message being written stays at the front until Written, so a size of 1 means that no
        // write is under way. A second message makes it 2 and is left for Written to start.
        if (phase == Phase::Open && outbox.size() == 1) Flush();
    });
}

void Transport::Written() {
    outbox.pop_front();
    Flush();
}

void Transport::Flush() {
    if (!outbox.empty()) {
        Write(outbox.front());
    } else if (phase == Phase::Closing) {
        SayGoodbye();
    }
}

void Transport::Close() {
    traffic.Closing(id);
    asio::post(deadline.get_executor(), [this, self = shared_from_this()] {
        if (phase == Phase::Opening) Drop("");
        if (phase != Phase::Open) return;
        phase = Phase::Closing;
        DropAfter(kCloseTimeout);
        // If messages are left, Flush says goodbye after the last of them.
        if (outbox.empty()) SayGoodbye();
    });
}

void Transport::SayGoodbye() {
    ErrorCode ignored;
    // A socket that cannot say goodbye is dropped when the close times out.
    std::ignore = socket.shutdown(Tcp::socket::shutdown_send, ignored);
}

bool Transport::IsOrderlyEnd(ErrorCode error) const {
    return error == asio::error::eof || phase == Phase::Closing;
}

void Transport::Drop(const std::string& reason) {
    if (phase == Phase::Ended) return;
    // Set before anything else, so that a Drop from within OnClose, or the one that Tell makes
    // when OnClose throws, returns at once.
    phase = Phase::Ended;
    ErrorCode ignored;
    resolver.cancel();
    deadline.cancel();
    // The connection is gone either way.
    std::ignore = socket.close(ignored);
    Tell([&](Conversation& listener) { listener.OnClose(reason); });
    conversation.reset();
    traffic.Remove(id);
}

void Transport::DropAfter(std::chrono::seconds limit) {
    deadline.expires_after(limit);
    deadline.async_wait([self = shared_from_this(), during = phase](ErrorCode cancelled) {
        // A wait that had already run out when it was cancelled still arrives without an error.
        // Comparing the phase keeps it from dropping a connection that has moved on, such as one
        // that opened just in time.
        if (!cancelled && self->phase == during) self->Drop("timed out");
    });
}

std::shared_ptr<Transport> MakeTransport(Protocol protocol, std::shared_ptr<Conversation> conversation) {
    if (protocol == Protocol::Http) return MakeHttpTransport(std::move(conversation));
    if (protocol == Protocol::WebSocket) return MakeWebSocketTransport(std::move(conversation));
    return MakeFramedTransport(std::move(conversation));
}

}  // namespace muster
