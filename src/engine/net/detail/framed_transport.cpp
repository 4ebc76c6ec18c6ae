/*
 * Sends each message as a four-byte big-endian length followed by its bytes, so 300 bytes go out
 * behind 00 00 01 2C. There is no handshake, so either side counts as open once it is connected.
 * Reading alternates between a length and a body, and Received starts the next round.
 */
#include <array>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/endian/buffers.hpp>

#include "engine/net/detail/transport.h"

namespace muster {
namespace {

class FramedTransport final : public Transport {
public:
    using Transport::Transport;

private:
    using Length = boost::endian::big_uint32_buf_t;

    void Call(const Url&) override { Opened(""); }
    void Greet() override { Opened(""); }

    void Read() override {
        asio::async_read(socket, asio::buffer(&incomingLength, sizeof(Length)), Then([this] { ReadBody(); }));
    }

    void ReadBody() {
        // Checked before the resize, so that a length from the other end cannot claim more memory
        // than the limit.
        if (incomingLength.value() > kMaxMessageBytes) return Drop("message too long");
        incoming.resize(incomingLength.value());
        asio::async_read(socket, asio::buffer(incoming), Then([this] { Received(std::exchange(incoming, {})); }));
    }

    void Write(const std::string& message) override {
        outgoingLength = static_cast<uint32_t>(message.size());
        const std::array<asio::const_buffer, 2> frame{asio::buffer(&outgoingLength, sizeof(Length)),
                                                      asio::buffer(message)};
        asio::async_write(socket, frame, Then([this] { Written(); }));
    }

    // The lengths are members because asio still uses them after the call that started the
    // transfer has returned.
    Length incomingLength{0};
    Length outgoingLength{0};
    std::string incoming;
};

}  // namespace

std::shared_ptr<Transport> MakeFramedTransport(std::shared_ptr<Conversation> conversation) {
    return std::make_shared<FramedTransport>(std::move(conversation));
}

}  // namespace muster
