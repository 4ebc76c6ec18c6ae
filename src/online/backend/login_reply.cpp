/*
 * Turns backend JSON into whole PlayerRefresh and LoginReply values, or throws MessageError.
 * LoginReply::Read passes the user member on to PlayerRefresh::Read and tests the fields that a
 * login needs last, so a caller gets a complete login or none.
 */
#include "online/backend/login_reply.h"

#include <nlohmann/json.hpp>

#include "engine/net/url.h"
#include "state/backend/server_parsing.h"

namespace muster {
namespace {

using namespace Vesk::Server;

std::string ReadAccountId(const MessageJson& id) {
    if (TextOf(id).empty() && !id.is_number()) throw MessageError("the account id is not usable");
    return Unquoted(id);
}

}  // namespace

PlayerRefresh PlayerRefresh::Read(const MessageJson& user) {
    if (!user.is_object()) throw MessageError("the user is no object");
    PlayerRefresh refresh;
    for (const auto& [key, member] : user.items()) {
        // Troops become records; the continue keeps them out of the settings.
        if (key == "troops") {
            refresh.troops = ReadMyTroops(member);
            continue;
        }
        std::string value = Unquoted(member);
        if (key == "_id") refresh.id = ReadAccountId(member);
        if (key == "trophies") refresh.trophies = IntegerOf(value);
        // Progress counts from 1, so a 0 is stored as 1.
        if (key == "challenge_progress" && value == "0") value = "1";
        if (key == "next_endurance_at" && value != "null") refresh.nextEnduranceAt = IntegerOf(value);
        // The value is moved away here, so every check that reads it comes first. The id and the
        // trophies stay in the settings too.
        if (key != "siege_countdown_time") refresh.settings.push_back({key, std::move(value)});
    }
    return refresh;
}

LoginReply LoginReply::Read(const MessageJson& reply) {
    const MessageJson& server = Member(reply, "server");
    LoginReply login{.hash = TextOf(Member(reply, "hash")),
                     .user = PlayerRefresh::Read(Member(reply, "user")),
                     .settings = Printed(OptionalMember(reply, "settings")),
                     .address = TextOf(Member(server, "ip")),
                     .port = ParsePort(Unquoted(Member(server, "port"))).value_or(0)};
    if (reply.contains("now")) login.now = WholeNumber(reply["now"]);
    if (login.hash.empty() || !login.user.id) throw MessageError("the login names no hash or no account");
    // A port that ParsePort rejected has become 0 and is refused here.
    if (!IsHost(login.address) || login.port == 0) throw MessageError("the game socket's address is not usable");
    return login;
}

int WholeNumber(const MessageJson& value) {
    // 4294967301 gives 5, while 5.0 and null give 0.
    return value.is_number_integer() ? static_cast<int>(value.get<int64_t>()) : 0;
}

}  // namespace muster
