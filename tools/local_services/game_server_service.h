#pragma once

#include <functional>
#include <memory>

#include "engine/net/conversation.h"
#include "local_services/league.h"
#include "local_services/tokens.h"

namespace muster::local_services {

/// The stand-in game server: it registers names, validates players, matches each with a house army, keeps their
/// trophies and ranks them (docs/game_server_wire.md).
class GameServerService {
public:
    /// Throws DataError.
    GameServerService(AccountBook& book, Tokens tokens, std::uint64_t seed, std::function<DateTime()> clock);

    std::shared_ptr<Conversation> NewConversation();

private:
    class Visit;

    AccountBook& book;
    Tokens tokens;
    RandomGenerator random;
    std::function<DateTime()> clock;
    const TroopRoster roster = LoadTroopRoster();
    const HouseArmies armies{roster};
    const League league{book, armies};
    int lastUserId = 0;
};

}  // namespace muster::local_services
