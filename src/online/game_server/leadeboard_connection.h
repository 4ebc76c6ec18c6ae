#pragma once

#include "online/game_server/zone_connection.h"

namespace muster {

class LeaderboardView;

/// Fetches the best arena players from the game server for the leaderboard panel.
class LeadeboardConnection : public ZoneConnection {
public:
    LeadeboardConnection();

    LeaderboardView* uimanager = nullptr;

    /// Starts a fetch and returns true, or returns false while the last answer is fresh enough to be shown again.
    bool Connect();

private:
    static constexpr float timeBetween_SyncLeaderboard = 300;

    void OnLogin(int userId) override;
    void OnExtensionResponse(const std::string& cmd, const KeyValues& params) override;
    void OnFailure() override;

    const std::string version;
    float lastTime_SyncLeaderboard = -100000;
};

}  // namespace muster
