#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/facade.h"
#include "engine/scene/component.h"

namespace muster {

class GameServerClient;

/// What the match search, the name registration and the leaderboard query share. One of them is connected at a time.
class NetworkUtils : public Component, public Facade<NetworkUtils> {
public:
    static bool IsConnected();

    /// Closes the current client, also one that is still connecting, without raising an event. The trophy changes stay.
    static void Disconnect();

    std::shared_ptr<GameServerClient> connection;
    std::optional<std::string> connectedRoom;
    int localPlayerID = -1;
    std::string localPlayerName = kNoName;

    /// What the current match's outcomes do to the trophy count.
    int winTrophies = 0;
    int drawTrophies = 0;
    int loseTrophies = 0;

    void OnApplicationQuit() override { Disconnect(); }

private:
    static constexpr char kNoName[] = "Player";
};

}  // namespace muster
