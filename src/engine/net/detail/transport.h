#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <memory>

#include "engine/net/conversation.h"
#include "engine/net/detail/network_thread.h"
#include "engine/net/network.h"
#include "engine/net/url.h"

namespace muster {

using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

/// One end of a TCP connection that carries whole messages for a `Conversation`. This class connects, keeps the
/// time-outs and queues what is sent; a subclass speaks the protocol. `Dial`, `Send` and `Close` may be called from
/// any thread, the rest only from the network thread.
class Transport : public Peer, public std::enable_shared_from_this<Transport> {
public:
    explicit Transport(std::shared_ptr<Conversation> conversation);
    virtual ~Transport() = default;

    void Dial(const Url& url);
    void Answer(Tcp::socket accepted);

    void Send(std::string message) final;
    void Close() final;
    void Drop(const std::string& reason) final;

protected:
    /// The handshakes of the two sides; each ends in `Opened`.
    virtual void Call(const Url& url) = 0;
    virtual void Greet() = 0;
    /// Reads one message and passes it to `Received`.
    virtual void Read() = 0;
    /// Writes one message, which lives until `Written` is called.
    virtual void Write(const std::string& message) = 0;
    /// Tells the peer that no more will come.
    virtual void SayGoodbye();
    virtual bool IsOrderlyEnd(ErrorCode error) const;

    void Opened(const std::string& target);
    void Received(std::string message);
    void Written();

    /// A completion handler that keeps this alive, ends the connection on an error and else calls `next`.
    template <class Next>
    auto Then(Next next) {
        return [this, self = shared_from_this(), next = std::move(next)](ErrorCode error, auto&&...) {
            if (error) Drop(IsOrderlyEnd(error) ? "" : error.message());
            if (phase != Phase::Ended) next();
        };
    }

    Tcp::socket socket;

private:
    enum class Phase { Opening, Open, Closing, Ended };

    void Resolve(const Url& url);
    void Connected();
    void Flush();
    void DropAfter(std::chrono::seconds limit);
    template <class Event>
    void Tell(Event event);

    std::shared_ptr<Conversation> conversation;
    Traffic& traffic;
    Traffic::Id id;
    Tcp::resolver resolver;
    asio::steady_timer deadline;
    std::deque<std::string> outbox;
    Phase phase = Phase::Opening;
};

std::shared_ptr<Transport> MakeTransport(Protocol protocol, std::shared_ptr<Conversation> conversation);
std::shared_ptr<Transport> MakeHttpTransport(std::shared_ptr<Conversation> conversation);
std::shared_ptr<Transport> MakeWebSocketTransport(std::shared_ptr<Conversation> conversation);
std::shared_ptr<Transport> MakeFramedTransport(std::shared_ptr<Conversation> conversation);

}  // namespace muster
