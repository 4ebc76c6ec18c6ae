#pragma once

#include <boost/describe/enum.hpp>
#include <string>

namespace muster {

BOOST_DEFINE_ENUM_CLASS(ServerRegion, USA, EU)

/// The game servers, from the settings `game_server_host` and `local_server_port`.
struct ServerInfo {
    struct Server {
        std::string Host_TCP;
        int Port_TCP = 0;
        std::string Host_UDP;
        int Port_UDP = 0;
    };

    ServerInfo();

    /// The server that the switches `isLocal`, `isTestServer` and `region` choose, in that order of rank.
    const Server& Selected() const;

    Server SERVER_USA;
    Server SERVER_EU;
    Server SERVER_TEST;
    Server SERVER_LOCAL;
};

}  // namespace muster
