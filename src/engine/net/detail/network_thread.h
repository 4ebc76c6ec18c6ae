#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <thread>

#include "engine/net/detail/traffic.h"

namespace muster {

namespace asio = boost::asio;

/// What stands behind `Network`.
class NetworkThread {
public:
    static NetworkThread& Get();

    Traffic traffic;
    /// Counts the calls of `Network::Deliver`.
    std::atomic<uint64_t> round = 0;
    asio::io_context context{1};

private:
    NetworkThread();
    ~NetworkThread();

    std::thread thread;
};

}  // namespace muster
