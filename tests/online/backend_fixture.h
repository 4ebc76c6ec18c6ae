/*
 * Joins the backend connection and its client to two scripted WebSocket peers, one for the login
 * and one for the game. A login reply from the first names the port of the second and so leads the
 * client there. The fixture is also the connection's view and message sink, and writes what it is
 * told to one list, which lets a test compare the player's view in order.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "online/backend/sockets_connection.h"
#include "online/backend/tovra_client.h"
#include "online/online_views.h"
#include "state/game_state.h"
#include "support/scripted_peer.h"

namespace muster {

/// The backend client against two scripted servers, with a record in place of the menus.
class BackendFixture : public testing::Test, public BackendView, public OnlineMessages {
protected:
    BackendFixture() {
        client._receiveCallBack.Add(ClientControllerSample::OutPutLogFromShiftJISBytes);
        data.requests = &backend;
        backend.ui = this;
        backend.messages = this;
    }

    void Frame() {
        // Takes in what has arrived before the scripts run, then settles so that what they sent
        // reaches the peers.
        Network::Deliver();
        world.Frame(1.0f / 60);
        Network::Settle();
    }

    void Wait(float seconds) {
        // Rounds to whole frames: 0.2 seconds are 12 and 2.5 seconds are 150.
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) Frame();
    }

    std::string Server() const { return R"({"ip":"127.0.0.1","port":)" + std::to_string(game.Port()) + "}"; }

    std::string GoodLogin() const {
        return R"({"error":0,"hash":"s3cret","now":1000,"user":{"_id":"u1","name":"Ann"},"server":)" + Server() + "}";
    }

    /// From now on, every login socket gets `reply` and is closed.
    void AnswerLogins(const std::string& reply) {
        // The reply is captured by value, because the handler runs after the argument is gone.
        login.onOpen = [reply](Peer& peer, const std::string&) { peer.Send(reply), peer.Close(); };
    }

    /// Ends logged in, with the follow-up queries sent and forgotten.
    void LogIn() {
        AnswerLogins(GoodLogin());
        backend.StartLoginLoop();
        Wait(3);
        game.received.clear();
        shown.clear();
    }

    void Push(const std::string& message) {
        game.Newest().Send(message);
        // The message has to arrive before the frame that is to handle it.
        Network::Settle();
        Frame();
    }

    void ShowServerInfo(std::string_view text) override { shown.emplace_back(text); }
    void OpenNotification(std::string_view text) override { shown.emplace_back(text); }
    void SetStateBlockPanel(bool state) override { shown.push_back(state ? "block" : "unblock"); }
    void HideUsernamePanel() override { shown.push_back("hide name form"); }
    void RefreshTrophyRoad() override { shown.push_back("road"); }
    void SetStoneChests() override { shown.push_back("stone chests"); }
    void SetUpgradeCardPanel() override { shown.push_back("upgrade card"); }
    void CheckCanAttackSiege() override { shown.push_back("siege"); }
    void RefreshPlayerLevel() override { shown.push_back("player level"); }

    std::vector<std::string> shown;
    // The order of the members matters: the settings need the port of the login peer, and the
    // world must exist before its three components.
    ScriptedPeer login{Protocol::WebSocket};
    ScriptedPeer game{Protocol::WebSocket};
    Settings settings{{"developer=true", "backend_login_host=127.0.0.1:" + std::to_string(login.Port())}};
    GameState state{"", 1};
    Input input;
    World world;
    ServerData& data = world.Root().Add<ServerData>();
    SocketsConnection& backend = world.Root().Add<SocketsConnection>();
    TovraClient& client = world.Root().Add<TovraClient>();
};

}  // namespace muster
