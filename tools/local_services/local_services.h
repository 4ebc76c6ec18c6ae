#pragma once

#include <boost/describe/enum.hpp>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/net/listener.h"
#include "local_services/account_book.h"

namespace muster::local_services {

class BackendService;
class GameServerService;

BOOST_DEFINE_ENUM_CLASS(Service, time, backend, game_server)

struct LocalServicesOptions {
    /// The folder for the accounts' file; without one they live in memory only.
    std::filesystem::path saves;
    /// The services' time. It is asked on the network thread.
    std::function<DateTime()> clock;
    /// Picks the opponents.
    std::uint64_t seed = 1;
    /// Makes the ids, hashes and codes follow from the seed too, which suits tests only.
    bool repeatable = false;
};

/// Stands in, on loopback, for the game's three outside parties. They answer from the network thread.
class LocalServices {
public:
    explicit LocalServices(LocalServicesOptions options);
    ~LocalServices();

    /// Starts a service on `port`, or on a free one, and returns the port. Throws when it cannot be had, or when the
    /// service runs already.
    int Start(Service service, int port = 0);

    /// Starts on free ports the services whose addresses `overrides` leaves alone, and returns the settings, as
    /// KEY=VALUE, that lead a game to them.
    std::vector<std::string> StartMissing(const std::vector<std::string>& overrides);

    /// Takes a service down, cutting its connections, or brings it back on the same port. Throws if it never started.
    void SetUp(Service service, bool up);

private:
    LocalServicesOptions options;
    AccountBook book;
    std::unique_ptr<BackendService> backend;
    std::unique_ptr<GameServerService> gameServer;
    std::map<Service, Listener> listeners;
};

}  // namespace muster::local_services
