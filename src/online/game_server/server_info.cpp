/*
 * Fills the server table from the settings once, at construction, while Selected reads its
 * switches anew on each call.
 */
#include "online/game_server/server_info.h"

#include "engine/core/settings.h"

namespace muster {
namespace {

constexpr int kTcpPort = 11120;
constexpr int kUdpPort = 11119;
constexpr char kLoopback[] = "127.0.0.1";

}  // namespace

ServerInfo::ServerInfo() {
    const auto host = Settings::Get<std::string>("game_server_host");
    const int localPort = Settings::Get<int>("local_server_port");
    // All three share one host and the same ports, so choosing between them currently changes
    // nothing.
    SERVER_USA = SERVER_EU = SERVER_TEST = {host, kTcpPort, host, kUdpPort};
    // The local server uses one port number for both TCP and UDP.
    SERVER_LOCAL = {kLoopback, localPort, kLoopback, localPort};
}

const ServerInfo::Server& ServerInfo::Selected() const {
    if (Settings::Get<bool>("isLocal")) return SERVER_LOCAL;
    if (Settings::Get<bool>("isTestServer")) return SERVER_TEST;
    return Settings::Get<ServerRegion>("region") == ServerRegion::USA ? SERVER_USA : SERVER_EU;
}

}  // namespace muster
