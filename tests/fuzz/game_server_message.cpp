// A message from the game server, sent to each of the game's three errands. An input that is JSON text is packed first.

#include <nlohmann/json.hpp>

#include "engine/net/message_json.h"
#include "fuzz/fuzzed_game.h"
#include "online/game_server/connection_screen.h"
#include "online/game_server/leadeboard_connection.h"
#include "online/game_server/set_username_connection.h"
#include "support/scripted_peer.h"

namespace muster {
namespace {

std::string Packed(const std::string& input) {
    try {
        std::string bytes;
        MessageJson::to_msgpack(ParseJsonMessage(input), bytes);
        return bytes;
    } catch (const MessageError&) {
        return input;
    }
}

}  // namespace

void Fuzz(const std::string& input) {
    static ScriptedPeer server(Protocol::Framed);
    static std::optional<FuzzedGame> game;
    if (!game) game.emplace(std::vector{"local_server_port=" + std::to_string(server.Port())}).LaunchToCamp();
    Network::Settle();
    server.onOpen = [bytes = Packed(input)](Peer& peer, const std::string&) { peer.Send(bytes); };
    server.received.clear();
    server.targets.clear();

    MainScene& scene = game->Scene();
    scene.setUsernameConnection->Connect("Ann");
    game->Frame();
    const bool hasRanking = !scene.leadeboardConnection->Connect();
    game->Frame();
    scene.connectionScreen->Connect();
    game->Frame();

    // A match, or a ranking that is being reused, would keep the next input from being read.
    if (game->Running().MenuState() != "Game_Gui" && !hasRanking) return;
    game->Wait(0.1);
    game.reset();
}

}  // namespace muster
