#include "engine/net/network.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/udp.hpp>
#include <memory>

#include <openssl/crypto.h>

#include "engine/net/detail/network_thread.h"
#include "engine/net/url.h"

namespace muster {
namespace {

/// How long the last messages may take to go out when the process ends.
constexpr std::chrono::milliseconds kFarewell(300);

}  // namespace

NetworkThread& NetworkThread::Get() {
    static NetworkThread instance;
    return instance;
}

NetworkThread::NetworkThread() {
    // Work on this thread may be the first in the process to use libcrypto. Were libcrypto set up here, it would lose
    // track of this thread's own state and leave it behind at exit, so it is set up before the thread starts.
    OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
    thread = std::thread([this, work = asio::make_work_guard(context)] { context.run(); });
}

NetworkThread::~NetworkThread() {
    traffic.WaitUntilSettled(kFarewell);
    context.stop();
    thread.join();
}

void Network::Deliver() {
    ++NetworkThread::Get().round;
}

void Network::Settle(std::chrono::milliseconds limit) {
    NetworkThread::Get().traffic.WaitUntilSettled(limit);
}

int Network::SocketCount() {
    return NetworkThread::Get().traffic.OutgoingCount();
}

void Network::SendDatagram(const Url& to, std::string bytes) {
    using Udp = asio::ip::udp;
    const auto resolver = std::make_shared<Udp::resolver>(NetworkThread::Get().context);
    auto send = [resolver, bytes = std::move(bytes)](boost::system::error_code error, const auto& found) {
        if (error) return;
        const Udp::endpoint endpoint = found.begin()->endpoint();
        Udp::socket socket(resolver->get_executor());
        if (socket.open(endpoint.protocol(), error)) return;
        socket.send_to(asio::buffer(bytes), endpoint, 0, error);
    };
    resolver->async_resolve(to.host, std::to_string(to.port), std::move(send));
}

}  // namespace muster
