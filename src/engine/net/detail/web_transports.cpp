// HTTP and WebSocket share this file because each file that includes Beast is slow to compile.

#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/net/detail/transport.h"

namespace muster {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

constexpr unsigned kHttpVersion = 11;
constexpr unsigned kFirstErrorStatus = 400;
constexpr uint32_t kMaxHeaderBytes = 64 * 1024;
/// A WebSocket peer is pinged after half of this in silence, and dropped after all of it.
constexpr std::chrono::seconds kIdleTimeout(60);

/// The calling side receives one message, the response's header fields as lines of `name:value`, and ends.
class HttpTransport final : public Transport {
public:
    using Transport::Transport;

private:
    void Call(const Url& url) override {
        request = {http::verb::get, url.target, kHttpVersion};
        request.set(http::field::host, url.Authority());
        response.header_limit(kMaxHeaderBytes);
        response.skip(true);
        http::async_write(socket, request, Then([this] {
                              http::async_read_header(socket, buffer, response, Then([this] { TakeResponse(); }));
                          }));
    }

    void TakeResponse() {
        if (response.get().result_int() >= kFirstErrorStatus) return Drop("error status");
        std::string fields;
        for (const auto& field : response.get()) {
            fields.append(field.name_string()).append(":").append(field.value()).append("\n");
        }
        Received(std::move(fields));
        Drop("");
    }

    void Greet() override {
        http::async_read(socket, buffer, request, Then([this] { Opened(request.target()); }));
    }

    /// Nothing more is expected; reading only notices the peer's close.
    void Read() override {
        socket.async_read_some(asio::buffer(&surplus, 1), Then([this] { Read(); }));
    }

    void Write(const std::string& message) override {
        asio::async_write(socket, asio::buffer(message), Then([this] { Written(); }));
    }

    beast::flat_buffer buffer;
    http::request<http::empty_body> request;
    http::response_parser<http::empty_body> response;
    char surplus = 0;
};

class WebSocketTransport final : public Transport {
public:
    explicit WebSocketTransport(std::shared_ptr<Conversation> conversation) : Transport(std::move(conversation)) {
        stream.read_message_max(kMaxMessageBytes);
        stream.auto_fragment(false);
        stream.text(true);
        stream.set_option(websocket::stream_base::timeout{websocket::stream_base::none(), kIdleTimeout, true});
    }

private:
    void Call(const Url& url) override {
        stream.async_handshake(url.Authority(), url.target, Then([this] { Opened(""); }));
    }

    void Greet() override {
        http::async_read(socket, buffer, upgrade, Then([this] {
                             buffer.clear();
                             stream.async_accept(upgrade, Then([this] { Opened(upgrade.target()); }));
                         }));
    }

    void Read() override {
        stream.async_read(buffer, Then([this] {
                              std::string message = beast::buffers_to_string(buffer.data());
                              buffer.clear();
                              Received(std::move(message));
                          }));
    }

    void Write(const std::string& message) override {
        stream.async_write(asio::buffer(message), Then([this] { Written(); }));
    }

    void SayGoodbye() override {
        stream.async_close(websocket::close_code::normal, Then([this] { Drop(""); }));
    }

    bool IsOrderlyEnd(ErrorCode error) const override {
        return error == websocket::error::closed || Transport::IsOrderlyEnd(error);
    }

    websocket::stream<Tcp::socket&, false> stream{socket};
    beast::flat_buffer buffer;
    http::request<http::empty_body> upgrade;
};

}  // namespace

std::shared_ptr<Transport> MakeHttpTransport(std::shared_ptr<Conversation> conversation) {
    return std::make_shared<HttpTransport>(std::move(conversation));
}

std::shared_ptr<Transport> MakeWebSocketTransport(std::shared_ptr<Conversation> conversation) {
    return std::make_shared<WebSocketTransport>(std::move(conversation));
}

}  // namespace muster
