/*
 * Runs the time source, the backend and the game server behind one listener each. Start builds the
 * service's object, then its listener, and lets the listener accept last. The backend and the game
 * server share one account book, while each new connection gets a conversation from its service's
 * factory. SetUp later pauses or resumes just the listener, so what a service holds in memory
 * outlasts an outage.
 */
#include "local_services/local_services.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/net/http.h"
#include "local_services/backend_service.h"
#include "local_services/game_server_service.h"

namespace muster::local_services {
namespace {

/// Answers any request with nothing but the date.
class TimeVisit final : public Conversation {
public:
    explicit TimeVisit(DateTime now) : now(now) {}

    void OnOpen(Peer& peer, const std::string&) override {
        peer.Send(fmt::format("HTTP/1.1 200 OK\r\nDate: {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                              FormatHttpDate(now)));
        peer.Close();
    }

private:
    DateTime now;
};

}  // namespace

// The parameter has been moved from by the time book is built, hence this->options. It relies on
// options being declared before book.
LocalServices::LocalServices(LocalServicesOptions options) : options(std::move(options)), book(this->options.saves) {}

// Defined here, where the service types that the header only declares are complete. The listeners,
// declared last, go first, before the services that their factories use.
LocalServices::~LocalServices() = default;

int LocalServices::Start(Service service, int port) {
    // The network thread reads a service from its first connection on, so one that runs is never replaced.
    if (listeners.contains(service)) throw std::runtime_error("that service runs already");
    const auto listen = [&](Protocol protocol, const Listener::Factory& factory) -> Listener& {
        // The map builds the listener in place and never moves it, so the reference stays good. If
        // building it throws, no entry remains and Start can be tried again.
        return listeners.try_emplace(service, protocol, port, factory).first->second;
    };
    // Each service draws from a generator of its own, so that the order in which they are asked does not matter.
    const std::uint64_t seed = RandomGenerator(options.seed + static_cast<int>(service)).Next();
    // The complement keeps repeatable tokens from being drawn with the very seed that the game
    // server gets.
    const Tokens tokens(options.repeatable ? std::optional(~seed) : std::nullopt);

    Listener* listener = nullptr;
    if (service == Service::time) {
        listener = &listen(Protocol::Http, [this] { return std::make_shared<TimeVisit>(options.clock()); });
    } else if (service == Service::backend) {
        backend = std::make_unique<BackendService>(book, tokens, options.clock);
        listener = &listen(Protocol::WebSocket, [this] { return backend->NewConversation(); });
        // When port is 0, the number is known only once the listener exists.
        backend->port = listener->Port();
    } else {
        gameServer = std::make_unique<GameServerService>(book, tokens, seed, options.clock);
        listener = &listen(Protocol::Framed, [this] { return gameServer->NewConversation(); });
    }
    // It accepts only now, with everything that its conversations read in place.
    listener->Resume();
    return listener->Port();
}

std::vector<std::string> LocalServices::StartMissing(const std::vector<std::string>& overrides) {
    const auto isSet = [&](const std::string& key) {
        // The "=" keeps a key from matching a longer one that begins with it.
        return std::ranges::any_of(overrides, [&](const std::string& given) { return given.starts_with(key + "="); });
    };
    std::vector<std::string> settings;
    if (!isSet("time_url")) settings.push_back(fmt::format("time_url=http://127.0.0.1:{}/", Start(Service::time)));
    if (!isSet("backend_login_host")) {
        settings.push_back(fmt::format("backend_login_host=127.0.0.1:{}", Start(Service::backend)));
    }
    if (!isSet("local_server_port"))
        settings.push_back(fmt::format("local_server_port={}", Start(Service::game_server)));
    // With neither address given, or with local_server_port given, this is true. With
    // game_server_host alone it is false, though a local game server has been started above.
    if (!isSet("isLocal"))
        settings.push_back(fmt::format("isLocal={}", isSet("local_server_port") || !isSet("game_server_host")));
    return settings;
}

void LocalServices::SetUp(Service service, bool up) {
    const auto found = listeners.find(service);
    if (found == listeners.end()) throw std::runtime_error("that service does not run here");
    up ? found->second.Resume() : found->second.Suspend();
}

}  // namespace muster::local_services
