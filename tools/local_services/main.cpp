#include <signal.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/checks/content_checks.h"
#include "app/game_content.h"
#include "app/launch_options.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/net/url.h"
#include "local_services/local_services.h"
#include "online/game_server/server_info.h"

namespace muster::local_services {
namespace {

/// Where the game, with the same settings, will look for the service.
std::optional<Url> AddressOf(Service service) {
    if (service == Service::time) return Url::Parse("http", Settings::Get<std::string>("time_url"));
    if (service == Service::backend)
        return Url::Parse("ws", "ws://" + Settings::Get<std::string>("backend_login_host"));
    const ServerInfo::Server server = ServerInfo().Selected();
    return Url{server.Host_TCP, server.Port_TCP};
}

/// Starts each service whose address is on this machine and not served by someone else. False if that leaves none.
bool StartWanted(LocalServices& services) {
    bool any = false;
    for (const Service service : EnumValues<Service>()) {
        const auto address = AddressOf(service);
        if (!address || (address->host != "127.0.0.1" && address->host != "localhost")) continue;
        try {
            services.Start(service, address->port);
            any = true;
        } catch (const std::runtime_error& error) {
            LogWarning("The service {} stays off port {}: {}", EnumName(service), address->port, error.what());
        }
    }
    return any;
}

DateTime SystemTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

void Serve(const LaunchOptions& options) {
    // Blocked before the network thread starts, so that only the wait below takes them.
    sigset_t stop;
    sigemptyset(&stop);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stop, signal);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    const Settings settings(options.overrides);
    // Refused as the game's start refuses them, rather than served somewhere that the game will not look.
    CheckSettings(GameContent());
    LocalServices services({.saves = options.saves, .clock = SystemTime, .seed = options.seed});
    if (!StartWanted(services)) return;
    std::cout << "ready\n" << std::flush;
    int received = 0;
    sigwait(&stop, &received);
}

}  // namespace
}  // namespace muster::local_services

int main(int argc, char** argv) try {
    muster::LaunchOptions options{.seed = std::random_device()()};
    CLI::App commandLine(
        "Stands in for the time source, the backend and the game server, wherever the game's settings put one of them "
        "on this machine. Takes the game's options, prints \"ready\" and serves until it is stopped.");
    AddLaunchOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);
    muster::local_services::Serve(options);
    return 0;
} catch (const std::exception& error) {
    muster::LogError("{}", error.what());
    return 1;
}
