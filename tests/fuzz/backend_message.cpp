// A message from the backend, taken by a game that is logged in, and read as a login reply.

#include <nlohmann/json.hpp>

#include "engine/net/url.h"
#include "fuzz/fuzzed_game.h"
#include "online/backend/login_reply.h"
#include "online/backend/sockets_connection.h"
#include "online/backend/tovra_client.h"
#include "state/event_manager.h"

namespace muster {
namespace {

/// Only read, not taken: taking it would connect to whichever host it names.
void ReadAsLoginReply(const std::string& input) {
    try {
        const LoginReply login = LoginReply::Read(ParseJsonMessage(input));
        const auto url = Url::Parse(
            "ws", "ws://" + Url{login.address, login.port}.Authority() + "/?hash=" + PercentEncode(login.hash));
        Require(url && url->host == login.address && url->port == login.port &&
                QueryValue(url->target, "hash") == login.hash);
        EventManager::TriggerEvent("RefreshAllSettings", {login.settings});
    } catch (const MessageError&) {
    }
}

}  // namespace

void Fuzz(const std::string& input) {
    static FuzzedGame game;
    if (!game.Current().IsRunning()) game.LaunchToCamp();
    // Whatever the input before did, the game must find its way to being logged in.
    Require(
        game.WaitUntil([] { return TovraClient::Instance().IsOpen() && !ServerData::Current().HashId.empty(); }, 10));

    SocketsConnection::Instance().GetData(input);
    ReadAsLoginReply(input);
    game.Frame();
}

}  // namespace muster
