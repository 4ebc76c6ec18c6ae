// The half of SocketsConnection that routes the backend's messages.

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/store/player_prefs.h"
#include "online/backend/login_reply.h"
#include "online/backend/socket_connection_calls.h"
#include "online/backend/sockets_connection.h"
#include "online/backend/tovra_client.h"
#include "online/backend/without_hash.h"
#include "online/online_views.h"
#include "state/backend/server_parsing.h"
#include "state/debugger_vesk.h"
#include "state/event_manager.h"
#include "state/player_prefs_saves.h"

namespace muster {
namespace {

using Vesk::Server::IntegerOf;
using Vesk::Server::LooseKey;
using Vesk::Server::Unquoted;

// Passed over in silence only in a login reply; after the login, HandleError logs it like other
// codes.
constexpr int kErrorIgnored = -1;
constexpr int kErrorUnknownAccount = 404;
constexpr int kErrorNameTaken = 1002;
constexpr int kErrorCloseSocket = 9999;
// Seconds from the login reply to the follow-up calls.
constexpr float kFollowUpDelay = 1;

ServerData& Cache() {
    return ServerData::Current();
}

// Listeners get the message's full text as their parameter.
void Raise(std::string_view eventName, const std::string& text) {
    EventManager::TriggerEvent(eventName, {.paramString = text});
}

void StorePrinted(const MessageJson& values, std::string_view name) {
    Cache().SetRawPlayerSetting(name, Printed(Member(values, name)));
}

void StoreUnquoted(const MessageJson& values, std::string_view name) {
    Cache().SetRawPlayerSetting(name, Unquoted(Member(values, name)));
}

// The push names the last completed challenge and the setting holds the one after it: completed 3
// is stored as "4". It is stored before the events, so that listeners read the new value.
void TakeCompletedChallenge(const MessageJson& values, const std::string& text) {
    const int completed = IntegerOf(Printed(Member(values, "completed")));
    Cache().SetRawPlayerSetting("challenge_progress", std::to_string(SaturatingAdd(completed, 1)));
    Raise("RefreshSetting", text);
    Raise("RefreshPlayer", text);
}

// The next recharge is kept twice, as a setting's text and as a number in RechargeTime. A null
// there makes the number 0.
void TakeEnduranceChange(const MessageJson& values, const std::string& text) {
    StorePrinted(values, "endurance");
    StorePrinted(values, "next_endurance_at");
    Raise("RefreshPlayer", text);
    Cache().CurrentTime = WholeNumber(Member(values, "now"));
    Cache().RechargeTime = WholeNumber(Member(values, "next_endurance_at"));
}

}  // namespace

// A stored hash decides the route: without one the message is read as a login reply, with one as
// an ordinary reply. While no socket is open, login replies are still taken, but anything that
// comes after the login is dropped.
void SocketsConnection::GetData(const std::string& DataLog) {
    const bool isOpen = TovraClient::Instance().IsOpen();
    const bool isLoggedIn = !Cache().HashId.empty();
    const std::string shown = WithoutHash(DataLog);
    if (debug) LogInfo("{}", shown);
    if (!isOpen || !isLoggedIn) DebuggerVesk::Log(" Sockets Get Data Error " + shown);
    if (!isOpen && isLoggedIn) return;

    // Set before parsing, so that HandleError can print the message it belongs to.
    returnMsg = shown;
    try {
        const MessageJson message = ParseJsonMessage(DataLog);
        isLoggedIn ? HandleReply(message, DataLog) : HandleLoginReply(message);
    } catch (const MessageError& error) {
        LogWarning("A backend message cannot be used: {}", error.what());
    }
}

void SocketsConnection::HandleLoginReply(const MessageJson& reply) {
    switch (WholeNumber(Member(reply, "error"))) {
        case kErrorIgnored: return;
        // The id has to go before the loop restarts: the loop then finds none and asks for a new
        // account instead of trying the unknown one again.
        case kErrorUnknownAccount: PlayerPrefs::DeleteKey("PlayerId"); return StartLoginLoop();
        case kErrorNameTaken: return ui->SetStateBlockPanel(false);
        // Error 0 lands here, as do unlisted codes; without a hash the reply has no effect.
        default:
            if (reply.contains("hash")) TakeLogin(reply);
    }
}

void SocketsConnection::TakeLogin(const MessageJson& reply) {
    // Throws on an unusable reply before anything is changed, so the login loop simply goes on.
    const LoginReply login = LoginReply::Read(reply);
    TovraClient& client = TovraClient::Instance();
    // Read before Connect, which may change the answer.
    const bool wasOpen = client.IsOpen();

    // A reply without a time leaves the clock as it is.
    Cache().CurrentTime = login.now.value_or(Cache().CurrentTime);
    // From here on, GetData sends messages to HandleReply.
    Cache().HashId = login.hash;
    RefreshPlayer(login.user);
    ui->HideUsernamePanel();
    Raise("RefreshAllSettings", login.settings);

    // Address and port must be in place before Connect opens the game socket.
    client.ServerAddress = login.address;
    client.ServerPort = login.port;
    Connect();
    FinishedLoading = true;
    loginLoop.Stop();
    if (wasOpen) {
        Announce();
    } else {
        // The wait gives the new socket time to open, since SendDataCustom drops requests made
        // before that.
        Delay(kFollowUpDelay, [] { Cache().StartCalls(); });
    }
}

void SocketsConnection::HandleReply(const MessageJson& reply, const std::string& text) {
    const MessageJson& error = OptionalMember(reply, "error");
    // A missing error, one that is no number, and 0 all count as success.
    if (error.is_number() && error != 0) return HandleError(error.get<double>());

    const std::string entity = LooseKey(TextOf(OptionalMember(reply, "entity")));
    const std::string action = LooseKey(TextOf(OptionalMember(reply, "action")));
    const auto is = [&](std::string_view e, std::string_view a) { return entity == e && action == a; };
    if (is("settings", "settings")) Raise("RefreshAllSettings", text);
    if (is("settings", "time")) Cache().CurrentTime = WholeNumber(Member(Member(reply, "data"), "time"));
    if (is("leaderboard", "alltime")) Raise("RefreshAllTimeLeaderboard", text);
    if (is("leaderboard", "by_country")) Raise("RefresByCountryLeaderboard", text);
    // Messages that the backend sends unasked come as system/message, with their content under
    // "data".
    if (is("system", "message")) HandlePush(OptionalMember(reply, "data"), text);
    if (entity == "user") HandleUserReply(action, reply, text);
}

// The code stays a double, so a fraction is not cut down to a known code: 1002.5 matches none and
// is logged.
void SocketsConnection::HandleError(double code) {
    if (code == kErrorNameTaken) {
        messages->ShowServerInfo(kNameTakenInfo);
        ui->SetStateBlockPanel(false);
    } else if (code == kErrorCloseSocket) {
        TovraClient::Instance().CloseWSClient();
    } else {
        DebuggerVesk::Log(fmt::format("{} Error Code {}", returnMsg, code), DebugStatus::Error);
    }
}

void SocketsConnection::HandleUserReply(const std::string& action, const MessageJson& reply, const std::string& text) {
    const MessageJson& data = OptionalMember(reply, "data");
    if (action == "login") Raise("RefreshPlayerSettings", text);
    // Replaces the whole cached player, so "data" must be a full user object; anything but an
    // object throws.
    if (action == "set_data") RefreshPlayer(PlayerRefresh::Read(data));
    if (action == "reset") SocketConnectionCalls::LoginUser(Cache().PlayerId);
    // Leads to the branch below once the reply to that request is in.
    if (action == "start_siege_countdown") SocketConnectionCalls::GetSiegeCountdownTime();
    if (action == "get_siege_countdown_time" || action == "siege_countdown_decrease") {
        // Stored before the panel checks whether a siege can be attacked.
        StoreUnquoted(data, "siege_countdown_time");
        ui->CheckCanAttackSiege();
    }
    if (action == "siege_countdown_reset") {
        StoreUnquoted(data, "gems");
        // The reply is not asked for a countdown; a reset means 0.
        Cache().SetRawPlayerSetting("siege_countdown_time", "0");
        ui->CheckCanAttackSiege();
    }
}

void SocketsConnection::HandlePush(const MessageJson& push, const std::string& text) {
    // Fights stay on the device, so pushes about them are passed over.
    if (push.contains("_fight_id") || push.contains("fight_id")) return;
    const std::string what = Printed(OptionalMember(push, "what"));
    // Finds the name anywhere in the printed value, so the order of the tests below matters.
    const auto names = [&](std::string_view name) { return what.find(name) != what.npos; };
    const MessageJson& values = OptionalMember(push, "data");
    if (debug) DebuggerVesk::Log(WithoutHash(Printed(values)));

    if (names("complete_challenge")) {
        TakeCompletedChallenge(values, text);
    } else if (names("troop_level_up")) {
        Cache().SetMyTroopCardsByName(TextOf(Member(values, "name")), IntegerOf(Printed(Member(values, "cards"))));
        ui->SetUpgradeCardPanel();
    } else if (names("level_up")) {
        StorePrinted(values, "level");
        StorePrinted(values, "xp");
        Raise("RefreshSetting", text);
        ui->RefreshPlayerLevel();
    } else if (names("endurance_change")) {
        TakeEnduranceChange(values, text);
    } else if (names("user_updated")) {
        // RefreshPlayer raises its own event, but none for the troops, so that one follows here.
        RefreshPlayer(PlayerRefresh::Read(Member(values, "user")));
        EventManager::TriggerEvent("RefreshTroops");
    }
}

// Replaces the cached player with the one just read and brings the stored id, the trophies and the
// views in line. The login, set_data replies and user_updated pushes all end here.
void SocketsConnection::RefreshPlayer(const PlayerRefresh& user) {
    // Must be read before the next statement overwrites the settings.
    const std::string oldName = Cache().GetRawPlayerSetting("name", "");
    // Nothing is merged: a setting or troop that the message leaves out is gone from the cache.
    auto& player = Cache().RawPlayerSettings = {.Settings = user.settings, .MyTroopSettings = user.troops};
    for (const auto& [name, value] : user.settings) {
        // Armies arrive as ordinary settings and are collected in the message's order.
        if (name.find("army") != name.npos) player.SavedArmies.push_back(value);
    }
    if (user.id) {
        Cache().PlayerId = *user.id;
        // Flushed at once: an account lost with a game that is killed would be orphaned, and the next launch would
        // make another.
        if (*user.id != PlayerPrefs::GetString("PlayerId")) {
            PlayerPrefs::SetString("PlayerId", *user.id);
            PlayerPrefs::Save();
        }
    }
    // Has to follow the replacement above, which would wipe the max_trophies setting written
    // there.
    if (user.trophies) RefreshTrophies(*user.trophies);
    Cache().RechargeTime = user.nextEnduranceAt.value_or(Cache().RechargeTime);

    EventManager::TriggerEvent("RefreshPlayer");
    // An empty old name means that no player was cached yet; the panel closes here only when a
    // known name has changed.
    if (!oldName.empty() && Cache().GetRawPlayerSetting("name", "") != oldName) ui->HideUsernamePanel();
    ui->SetStoneChests();
}

void SocketsConnection::RefreshTrophies(int trophies) {
    // Only the best count is kept: with 300 saved, 280 changes nothing, while 300 is written
    // again, which puts max_trophies back after the settings were replaced.
    if (trophies < PlayerPrefs_Saves::LoadTrophiesMax()) return;
    PlayerPrefs_Saves::SaveTrophiesMax_Server(trophies);
    Cache().SetRawPlayerSetting("max_trophies", std::to_string(trophies));
    ui->RefreshTrophyRoad();
}

}  // namespace muster
