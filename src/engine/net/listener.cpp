#include "engine/net/listener.h"

#include <boost/asio/post.hpp>
#include <boost/asio/use_future.hpp>
#include <vector>

#include "engine/net/detail/transport.h"

namespace muster {
namespace {

template <class Work>
void RunOnNetworkThread(Work work) {
    asio::post(NetworkThread::Get().context, std::packaged_task<void()>(std::move(work))).get();
}

}  // namespace

/// The listener's state; only the network thread changes it.
class Listener::Acceptor : public std::enable_shared_from_this<Acceptor> {
public:
    Acceptor(Protocol protocol, int port, Factory factory)
        : protocol(protocol), port(port), factory(std::move(factory)) {}

    int Port() const { return port; }

    void Listen() {
        if (listening) return;
        if (!socket.is_open()) Bind();
        socket.listen();
        listening = true;
        NetworkThread::Get().traffic.SetListening(port, true);
        AcceptNext();
    }

    void Stop() {
        listening = false;
        NetworkThread::Get().traffic.SetListening(port, false);
        socket.close();
        for (const auto& connection : std::exchange(connections, {})) {
            if (const auto transport = connection.lock()) transport->Drop("the service stopped");
        }
    }

    /// A port that is bound but not listened on refuses connections, and is given to nobody who asks for a free one.
    void Bind() {
        socket.open(Tcp::v4());
        socket.set_option(Tcp::acceptor::reuse_address(true));
        socket.bind({asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
        port = socket.local_endpoint().port();
    }

private:
    void AcceptNext() {
        socket.async_accept([self = shared_from_this()](ErrorCode error, Tcp::socket client) {
            if (!self->listening || error == asio::error::operation_aborted) return;
            if (!error) self->Serve(std::move(client));
            self->AcceptNext();
        });
    }

    void Serve(Tcp::socket client) {
        const auto transport = MakeTransport(protocol, factory());
        std::erase_if(connections, [](const auto& connection) { return connection.expired(); });
        connections.push_back(transport);
        transport->Answer(std::move(client));
    }

    Protocol protocol;
    int port;
    Factory factory;
    Tcp::acceptor socket{NetworkThread::Get().context};
    bool listening = false;
    std::vector<std::weak_ptr<Transport>> connections;
};

Listener::Listener(Protocol protocol, int port, Factory factory)
    : acceptor(std::make_shared<Acceptor>(protocol, port, std::move(factory))) {
    RunOnNetworkThread([this] { acceptor->Bind(); });
}

Listener::~Listener() {
    RunOnNetworkThread([this] { acceptor->Stop(); });
}

int Listener::Port() const {
    return acceptor->Port();
}

void Listener::Suspend() {
    RunOnNetworkThread([this] {
        acceptor->Stop();
        acceptor->Bind();
    });
}

void Listener::Resume() {
    RunOnNetworkThread([this] { acceptor->Listen(); });
}

}  // namespace muster
