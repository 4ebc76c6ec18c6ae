/*
 * Leads a client through one match as a chain of stages kept in its Visit. Login picks a zone; in
 * the game zone CLIENT_VALIDATE registers a name or checks an account, JoinRoom enters a room,
 * CLIENT_JOINED brings the opponent with the stakes, and the reported outcome settles the
 * trophies. The leaderboard zone answers requests for the top list. Visits share the service's
 * account book, league, armies and random generator.
 */
#include "local_services/game_server_service.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/net/wire_message.h"
#include "online/game_server/data_types.h"
#include "online/game_server/outside_army.h"

namespace muster::local_services {
namespace {

constexpr size_t kCodeBytes = 16;
// Both limits are compared with std::string::size, which counts bytes, not letters.
constexpr size_t kShortestName = 3;
constexpr size_t kLongestName = 64;
/// No user has this id.
constexpr int kHouseId = 0;

void Respond(Peer& peer, const std::string& cmd, KeyValues params) {
    peer.Send(WireMessage{.cmd = cmd, .params = std::move(params)}.Encode());
}

// A refusal goes out under the same command as the admission in Validate; only the code tells them
// apart.
void Refuse(Peer& peer, int code) {
    Respond(peer, DataTypes::SERVER_ALLOW_CONNECTION, {{"ERROR.CODE", code}});
}

KeyValues TrophiesOf(const ArenaAccount& account) {
    return {{"TROPHIES", account.trophies}, {"MAX_TROPHIES", account.maxTrophies}};
}

void TakeArmy(ArenaAccount& account, const KeyValues& params) {
    std::tie(account.grid, account.summary, account.level) =
        std::tuple(params.GetText("ARMY"), params.GetText("ARMY_LEVELS"), params.GetInt("LEVEL"));
}

}  // namespace

/// One client, from its login to the outcome of its match.
class GameServerService::Visit final : public Conversation {
public:
    explicit Visit(GameServerService& service) : service(service) {}

    void OnMessage(Peer& peer, std::string bytes) override {
        const WireMessage message = WireMessage::Decode(bytes);
        if (message.kind == WireKind::login) Login(peer, message.params.GetText("zone"));
        if (message.kind == WireKind::joinRoom) JoinRoom(peer, message.room);
        if (message.kind != WireKind::extension) return;
        // Without a room a request concerns the zone, and with the client's current room it
        // concerns the match. One that names a different room is dropped.
        if (message.room.empty()) {
            OnZoneRequest(peer, message.cmd, message.params);
        } else if (message.room == room) {
            OnRoomRequest(peer, message.cmd);
        }
    }

private:
    // Moves forward only, one step for each of Validate, JoinRoom, SendOpponent and Settle.
    // Register leaves it at Guest, so a new player still has to validate with the code just
    // received.
    enum class Stage { Guest, Validated, InRoom, Fighting, Over };

    void Login(Peer& peer, const std::string& wanted) {
        if (wanted != DataTypes::kGameZone && wanted != DataTypes::kLeaderboardZone) {
            return peer.Send(WireMessage{WireKind::loginError}.Encode());
        }
        zone = wanted;
        // Counts up before use, so the first user gets 1 and kHouseId stays free.
        userId = ++service.lastUserId;
        peer.Send(WireMessage{.kind = WireKind::loggedIn, .params = {{"user", userId}}}.Encode());
    }

    void OnZoneRequest(Peer& peer, const std::string& cmd, const KeyValues& params) {
        if (zone == DataTypes::kGameZone && cmd == DataTypes::CLIENT_VALIDATE && stage == Stage::Guest) {
            // An empty password marks a player who has no code yet.
            params.GetText("PASSWORD").empty() ? Register(peer, params) : Validate(peer, params);
        } else if (zone == DataTypes::kLeaderboardZone && cmd == DataTypes::CLIENT_SHOW_TOP) {
            KeyValues top = service.league.Top(service.clock());
            top.Put("ERROR.CODE", DataTypes::kAllowed);
            Respond(peer, DataTypes::SERVER_SHOW_TOP, std::move(top));
        }
    }

    void Register(Peer& peer, const KeyValues& params) {
        const std::string name = params.GetText("USERNAME");
        if (name.size() < kShortestName || name.size() > kLongestName) return Refuse(peer, DataTypes::kRefused);
        if (service.league.IsTaken(name)) return Refuse(peer, DataTypes::kNameTaken);

        const std::string code = service.tokens.Next(kCodeBytes);
        ArenaAccount registered{.name = name, .codeDigest = Tokens::Digest(code)};
        TakeArmy(registered, params);
        // The key is in lower case and the account keeps the spelling: "Recruit" is stored under
        // "recruit", where Validate finds it however the name is typed.
        service.book.arena[ToLower(name)] = registered;
        service.book.Save();
        KeyValues answer = TrophiesOf(registered);
        // The book holds just the digest, so the code cannot be read back from it for a later
        // reply.
        answer.Put("PASSWORD", code);
        Respond(peer, DataTypes::SERVER_CLIENT_SET_USERNAME, std::move(answer));
    }

    void Validate(Peer& peer, const KeyValues& params) {
        const auto found = service.book.arena.find(ToLower(params.GetText("USERNAME")));
        const auto offered = ReadOutsideArmy(params.GetText("ARMY"), params.GetText("ARMY_LEVELS"), service.roster);
        const std::string digest = Tokens::Digest(params.GetText("PASSWORD"));
        // An unknown name, a wrong code and an unreadable army get the same refusal, and the
        // stored army is not touched until all three checks have passed.
        if (found == service.book.arena.end() || found->second.codeDigest != digest || !offered) {
            return Refuse(peer, DataTypes::kRefused);
        }
        // The pointer stays valid while other players register, since std::map does not move its
        // elements on insertion. Erasing the account would leave it dangling.
        account = &found->second;
        army = *offered;
        TakeArmy(*account, params);
        service.book.Save();
        stage = Stage::Validated;
        room = "Match" + std::to_string(userId);
        Respond(peer, DataTypes::SERVER_CLIENT_VERIFIED, TrophiesOf(*account));
        Respond(peer, DataTypes::SERVER_ALLOW_CONNECTION, {{"ERROR.CODE", DataTypes::kAllowed}, {"ROOM", room}});
    }

    void JoinRoom(Peer& peer, const std::string& wanted) {
        // Besides the room named by Validate, the test room is open to a validated client. The
        // room is then overwritten, so that OnMessage matches later requests against the one
        // really joined.
        if (stage != Stage::Validated || (wanted != room && wanted != DataTypes::kTestRoom)) {
            return peer.Send(WireMessage{WireKind::roomJoinError}.Encode());
        }
        stage = Stage::InRoom;
        room = wanted;
        peer.Send(WireMessage{.kind = WireKind::roomJoined, .room = room}.Encode());
    }

    void OnRoomRequest(Peer& peer, const std::string& cmd) {
        if (stage == Stage::InRoom && cmd == DataTypes::CLIENT_JOINED) return SendOpponent(peer);
        // Settle moves the stage to Over, so a repeated outcome is dropped and the trophies change
        // once.
        if (stage != Stage::Fighting) return;
        if (cmd == DataTypes::CLIENT_WON) Settle(winTrophies);
        if (cmd == DataTypes::CLIENT_LOST) Settle(loseTrophies);
        if (cmd == DataTypes::CLIENT_DRAW) Settle(0);
    }

    void SendOpponent(Peer& peer) {
        const LeagueRules& rules = service.league.rules;
        // Range leaves out its upper end, hence the + 1. With 100 trophies and a spread of 50 the
        // rating lies from 50 to 150.
        const int rating =
            std::max(0, account->trophies + service.random.Range(-rules.ratingSpread, rules.ratingSpread + 1));
        // Whole steps between the ratings, rounded towards zero. At 10 trophies a step, a rating
        // of 135 against 100 gives 3: a win worth 30 becomes 33 and a loss of 20 becomes 17.
        const int edge = (rating - account->trophies) / rules.trophiesPerStep;
        // The army is matched to the player's real trophies; the random rating affects only the
        // stakes and the number shown.
        const ArmyTexts enemy = service.armies.Match(army, account->trophies, service.random);
        winTrophies = rules.winTrophies + edge;
        // Kept as a negative number and capped at the trophies held: a player with 12 who would
        // lose 20 gets -12.
        loseTrophies = -std::min(rules.loseTrophies - edge, account->trophies);
        stage = Stage::Fighting;
        Respond(peer, DataTypes::SERVER_USER_JOINED,
                {{"ENEMY_ID", kHouseId},
                 {"ENEMY_NAME", ""},
                 {"PLAYER_NAME", account->name},
                 {"PLAYER_WIN_TROPHIES", winTrophies},
                 {"PLAYER_LOSE_TROPHIES", loseTrophies},
                 {"PLAYER_DRAW_TROPHIES", 0},
                 {"IS_PLAYER", false},
                 {"ENEMY_ELO", rating},
                 {"ENEMY_ARMY", enemy.grid},
                 {"ENEMY_ARMY_LEVELS", enemy.summary},
                 {"ENEMY_LEVEL", account->level}});
    }

    void Settle(int change) {
        stage = Stage::Over;
        // Has to be copied before the change, or the leaderboard would see no rise or fall.
        account->previousTrophies = account->trophies;
        account->trophies += change;
        account->maxTrophies = std::max(account->maxTrophies, account->trophies);
        service.book.Save();
    }

    GameServerService& service;
    Stage stage = Stage::Guest;
    std::string zone;
    std::string room;
    int userId = 0;
    // Null until Validate succeeds. The methods that use it run only in later stages.
    ArenaAccount* account = nullptr;
    std::vector<ArmyValues> army;
    int winTrophies = 0;
    int loseTrophies = 0;
};

// The roster, armies and league are built by their initializers in the class, in order of
// declaration, each from members above it. Reordering those members would hand over objects that
// are not yet built.
GameServerService::GameServerService(AccountBook& book, Tokens tokens, std::uint64_t seed,
                                     std::function<DateTime()> clock)
    : book(book), tokens(tokens), random(seed), clock(std::move(clock)) {}

std::shared_ptr<Conversation> GameServerService::NewConversation() {
    return std::make_shared<Visit>(*this);
}

}  // namespace muster::local_services
