/*
 * Fetches the ranking in one exchange: login sends the request, and the answer is checked, turned
 * into entries and passed to the view. Connect holds back a new fetch for 300 seconds after the
 * last good answer. A refused or malformed answer does not start that wait, so the player can try
 * again at once.
 */
#include "online/game_server/leadeboard_connection.h"

#include "engine/core/settings.h"
#include "engine/net/game_server_client.h"
#include "engine/net/message_json.h"
#include "engine/scene/time.h"
#include "online/game_server/data_types.h"
#include "online/online_views.h"
#include "online/packages_manager.h"

namespace muster {
namespace {

std::vector<LeaderboardEntry> ReadRanking(const KeyValues& params) {
    const auto top_usernames = params.GetTextArray("LEADERBOARD_NICKNAMES");
    const auto top_trophies = params.GetIntArray("LEADERBOARD_TROPHIES");
    const auto top_levels = params.GetIntArray("LEADERBOARD_LEVELS");
    const auto top_grids = params.GetTextArray("LEADERBOARD_GRID");
    const auto top_army_levels = params.GetTextArray("LEADERBOARD_ARMY_LEVELS");
    const auto top_position_changes = params.GetIntArray("LEADERBOARD_POSITION_CHANGES");
    for (const size_t size : {top_trophies.size(), top_levels.size(), top_grids.size(), top_army_levels.size(),
                              top_position_changes.size()}) {
        // The loop below reads all six arrays with one index, so a shorter one would be read past
        // its end.
        if (size != top_usernames.size()) throw MessageError("the leaderboard's arrays differ in length");
    }

    std::vector<LeaderboardEntry> ranking;
    // Caps the ranking at kTopCount: 120 names give 100 entries, and 40 names give 40.
    for (size_t i = 0; i < top_usernames.size() && i < DataTypes::kTopCount; ++i) {
        ranking.push_back({top_position_changes[i], top_levels[i], top_usernames[i], top_trophies[i], top_grids[i],
                           top_army_levels[i]});
    }
    return ranking;
}

}  // namespace

LeadeboardConnection::LeadeboardConnection()
    : ZoneConnection(DataTypes::kLeaderboardZone), version(Settings::Get<std::string>("version")) {}

bool LeadeboardConnection::Connect() {
    // The initial time of -100000 lets the first fetch through: at time 20 the difference is
    // 100020, well over 300.
    if (Time::Now() - lastTime_SyncLeaderboard < timeBetween_SyncLeaderboard) return false;
    Open();
    return true;
}

void LeadeboardConnection::OnLogin(int /*userId*/) {
    sfs->SendExtension(DataTypes::CLIENT_SHOW_TOP, {{"STORE", packagesManager->StoreWord()}, {"VERSION", version}});
}

void LeadeboardConnection::OnExtensionResponse(const std::string& cmd, const KeyValues& params) {
    if (cmd != DataTypes::SERVER_SHOW_TOP) return;
    if (const int code = params.GetInt("ERROR.CODE"); code != DataTypes::kAllowed) return Refuse(code);
    // Read before the time is stored, because ReadRanking throws on arrays of unequal length and
    // the wait must then not begin.
    const auto ranking = ReadRanking(params);
    lastTime_SyncLeaderboard = Time::Now();
    uimanager->SetLeaderBoardGlobalValues(ranking);
    // The one answer is all this connection is for, so it ends here instead of waiting for more.
    Abort();
}

void LeadeboardConnection::OnFailure() {
    uimanager->StopAnimationLeaderBoard(false);
}

}  // namespace muster
