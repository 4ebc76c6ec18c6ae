#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/net/message_json.h"
#include "state/backend/server_records.h"

// Messages that change much are read whole before any of them is acted on. The readers throw MessageError.
namespace muster {

/// A backend "user" object.
struct PlayerRefresh {
    std::vector<Vesk::Server::MyTroop> troops;
    /// Every other member, in order.
    std::vector<Vesk::Server::DataString> settings;
    std::optional<std::string> id;
    std::optional<int> trophies;
    std::optional<int> nextEnduranceAt;

    static PlayerRefresh Read(const MessageJson& user);
};

/// A reply that logs the player in.
struct LoginReply {
    std::string hash;
    std::optional<int> now;
    PlayerRefresh user;
    /// The settings tables, as text.
    std::string settings;
    /// Where the game socket goes.
    std::string address;
    int port = 0;

    static LoginReply Read(const MessageJson& reply);
};

/// The low 32 bits of a number written without a decimal point; 0 for any other value.
int WholeNumber(const MessageJson& value);

}  // namespace muster
