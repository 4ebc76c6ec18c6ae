#pragma once

#include <string>
#include <vector>

namespace muster {

/// The game server's vocabulary; docs/game_server_wire.md gives each command's parameters.
struct DataTypes {
    static constexpr char SERVER_USER_JOINED[] = "SERVER_USER_JOINED";
    static constexpr char CLIENT_JOINED[] = "CLIENT.JOINED";
    static constexpr char CLIENT_WON[] = "CLIENT.WON";
    static constexpr char CLIENT_LOST[] = "CLIENT.LOST";
    static constexpr char CLIENT_DRAW[] = "CLIENT.DRAW";
    static constexpr char SERVER_ALLOW_CONNECTION[] = "SERVER_ALLOW_CONNECTION";
    static constexpr char CLIENT_VALIDATE[] = "CLIENT_VALIDATE";
    static constexpr char SERVER_CLIENT_VERIFIED[] = "SERVER_CLIENT_VERIFIED";
    static constexpr char SERVER_CLIENT_SET_USERNAME[] = "SERVER_CLIENT_SET_USERNAME";
    static constexpr char SERVER_SHOW_TOP[] = "SERVER_SHOW_TOP";
    static constexpr char CLIENT_SHOW_TOP[] = "CLIENT_SHOW_TOP";

    static constexpr char kGameZone[] = "VRN9";
    static constexpr char kLeaderboardZone[] = "VRN9_Leaderboard";
    static constexpr char kTestRoom[] = "TestRoom";

    /// The values of "ERROR.CODE". Any other is an error too.
    static constexpr int kAllowed = -1;
    static constexpr int kMaintenance = 0;
    static constexpr int kClientTooOld = 1;
    static constexpr int kRefused = 2;
    static constexpr int kNameTaken = 3;

    /// How many players the leaderboard ranks.
    static constexpr int kTopCount = 100;

    /// The names for opponents whom the server leaves unnamed, read from data/online/nicknames.json on first use.
    static const std::vector<std::string>& USERNAMES_LIST();
};

}  // namespace muster
