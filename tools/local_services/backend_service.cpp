/*
 * Answers the backend's sockets from the account book and remembers the latest login hash of each
 * account. A target that starts with /login? gets one reply and is closed; another target must
 * carry an id and hash that Admit knows, and its messages then go through Answer. A login
 * therefore has to come before the game socket. The hashes live in memory only, so after a restart
 * of the service the clients must log in again.
 */
#include "local_services/backend_service.h"

#include <nlohmann/json.hpp>

#include "engine/core/paths.h"
#include "engine/net/url.h"
#include "state/backend/server_parsing.h"
#include "state/player_prefs_saves.h"

namespace muster::local_services {
namespace {

using Vesk::Server::GetNumberFromJson;

constexpr int kErrorUnknownAccount = 404;
// Sent both to a socket that Admit turns away and in answer to a message whose hash is not the
// current one.
constexpr int kErrorCloseSocket = 9999;
constexpr size_t kIdBytes = 6;
constexpr size_t kHashBytes = 16;

}  // namespace

/// One socket: a login that is answered and closed, or the game socket of an account.
class BackendService::Visit final : public Conversation {
public:
    explicit Visit(BackendService& service) : service(service) {}

    void OnOpen(Peer& peer, const std::string& target) override {
        const bool isLogin = target.starts_with("/login?");
        if (!isLogin) id = service.Admit(target);
        // Only an admitted game socket stays open. A login leaves the id empty and so goes on to
        // its single reply and the close.
        if (!id.empty()) return;
        peer.Send(Printed(isLogin ? service.Login(target) : MessageJson{{"error", kErrorCloseSocket}}));
        peer.Close();
    }

    void OnMessage(Peer& peer, std::string message) override {
        if (!id.empty()) peer.Send(Printed(service.Answer(id, ParseJsonMessage(message))));
    }

private:
    // A plain reference, so the service has to outlive its conversations.
    BackendService& service;
    // Empty unless Admit accepted the socket; OnMessage ignores messages while it is empty.
    std::string id;
};

BackendService::BackendService(AccountBook& book, Tokens tokens, std::function<DateTime()> clock)
    : book(book),
      tokens(tokens),
      clock(std::move(clock)),
      settings(DataNode::Load(DataPath("local_services/backend_settings.json"))) {}

std::shared_ptr<Conversation> BackendService::NewConversation() {
    return std::make_shared<Visit>(*this);
}

MessageJson BackendService::Login(const std::string& target) {
    auto id = QueryValue(target, "_id");
    // A target without an id asks for a new account, while an unknown id gets an error and creates
    // nothing.
    if (!id) id = CreateAccount(QueryValue(target, "country_code").value_or(""));
    if (!book.backend.contains(*id)) return {{"error", kErrorUnknownAccount}};
    // Replacing the hash ends the session of an earlier login: its next message fails the check in
    // Answer.
    hashes[*id] = tokens.Next(kHashBytes);
    return {{"error", 0},        {"hash", hashes[*id]},         {"now", clock().time_since_epoch().count()},
            {"user", User(*id)}, {"settings", settings.Json()}, {"server", {{"ip", "127.0.0.1"}, {"port", port}}}};
}

std::string BackendService::CreateAccount(const std::string& country) {
    std::string id = tokens.Next(kIdBytes);
    while (book.backend.contains(id)) id = tokens.Next(kIdBytes);
    book.backend[id] = {.name = "Recruit", .country_code = country};
    book.Save();
    return id;
}

std::string BackendService::Admit(const std::string& target) const {
    const auto login = hashes.find(QueryValue(target, "_id").value_or(""));
    // A missing hash is an empty optional, which equals no string, so such a target is refused.
    return login != hashes.end() && QueryValue(target, "hash") == login->second ? login->first : "";
}

MessageJson BackendService::Answer(const std::string& id, const MessageJson& request) {
    if (TextOf(Member(request, "hash")) != hashes[id]) return {{"error", kErrorCloseSocket}};
    const std::string action = TextOf(Member(request, "action"));
    const MessageJson& data = Member(request, "data");
    // Returns before the common reply is built, because this action answers with an entity and
    // action of its own.
    if (action == "complete_challenge") return CompleteChallenge(id, data);

    MessageJson reply{{"entity", Member(request, "entity")}, {"action", action}, {"error", 0}};
    if (action == "settings" || action == "get_all_settings") {
        // Settings are merged into the top level of the reply, whereas the other actions put their
        // result under "data".
        reply.update(settings.Json());
    } else if (action == "get_siege_countdown_time") {
        reply["data"] = {{"siege_countdown_time", 0}};
    } else if (action == "alltime" || action == "users") {
        reply["data"] = Users();
    } else {
        // An action that ChangeAccount does not know changes nothing and gets the user as it
        // stands.
        reply["data"] = ChangeAccount(id, action, data);
    }
    return reply;
}

MessageJson BackendService::ChangeAccount(const std::string& id, const std::string& action, const MessageJson& data) {
    BackendAccount& account = book.backend.at(id);
    if (action == "reset") {
        // Keeps the two texts and puts the remaining fields back to their defaults.
        account = {account.name, account.country_code};
    } else if (action == "create") {
        account.name = TextOf(Member(data, "name"));
        account.country_code = TextOf(Member(data, "country_code"));
    } else if (action == "set_data") {
        account.coins = GetNumberFromJson("coins", data, account.coins);
        account.gems = GetNumberFromJson("gems", data, account.gems);
    }
    book.Save();
    return User(id);
}

MessageJson BackendService::CompleteChallenge(const std::string& id, const MessageJson& data) {
    int& completed = book.backend.at(id).challengesCompleted;
    // The count only rises: with 5 completed, a success with serial 3 leaves 5 and one with serial
    // 7 makes it 7.
    if (GetNumberFromJson("success", data, 0) == 1)
        completed = std::max(completed, GetNumberFromJson("serial", data, 0));
    book.Save();
    return {{"entity", "system"},
            {"action", "message"},
            {"data", {{"what", "complete_challenge"}, {"data", {{"completed", completed}}}}}};
}

MessageJson BackendService::User(const std::string& id) const {
    // Throws for an unknown id. Login looks the id up first, and Answer gets only ids that Admit
    // accepted.
    const BackendAccount& account = book.backend.at(id);
    return {{"_id", id},
            {"name", account.name},
            {"country_code", account.country_code},
            {"level", 1},
            {"coins", account.coins},
            {"gems", account.gems},
            {"challenge_progress", SaturatingAdd(account.challengesCompleted, 1)},
            {"troops", MessageJson::array()}};
}

MessageJson BackendService::Users() const {
    MessageJson users = MessageJson::array();
    // An id is all that a login takes, so it stays out of what other players see.
    for (const auto& [id, account] : book.backend) {
        users.push_back({{"name", account.name}, {"country_code", account.country_code}, {"level", 1}});
    }
    return users;
}

}  // namespace muster::local_services
