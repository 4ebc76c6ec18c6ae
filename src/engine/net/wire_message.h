#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "engine/net/key_values.h"

namespace muster {

enum class WireKind { login, loggedIn, loginError, joinRoom, roomJoined, roomJoinError, extension, udpInit };
BOOST_DESCRIBE_ENUM(WireKind, login, loggedIn, loginError, joinRoom, roomJoined, roomJoinError, extension, udpInit)

/// One message between a client and the game server; see docs/game_server_wire.md.
struct WireMessage {
    WireKind kind = WireKind::extension;
    /// The command of an extension message.
    std::string cmd;
    /// The room that is meant; empty for the zone.
    std::string room;
    KeyValues params;

    std::string Encode() const;
    /// Throws MessageError for bytes that are no such message.
    static WireMessage Decode(std::string_view bytes);

    bool operator==(const WireMessage&) const = default;
};

}  // namespace muster
