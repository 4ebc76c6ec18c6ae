/*
 * Runs one errand over a fresh client: a successful connection leads to a guest login, the login
 * to the subclass, and each reply to `Take`. The client is shared with `NetworkUtils`, and an
 * errand owns the connection only while its own client is still the current one there. A single
 * countdown, `patience`, marks the errand as running.
 */
#include "online/game_server/zone_connection.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/net/game_server_client.h"
#include "engine/net/message_json.h"
#include "online/game_server/data_types.h"
#include "online/game_server/network_utils.h"
#include "online/online_views.h"
#include "state/player_prefs_saves.h"

namespace muster {

void ZoneConnection::Open() {
    NetworkUtils::Disconnect();
    sfs = NetworkUtils::Current().connection = std::make_shared<GameServerClient>();
    GameServerListeners listeners{
        .connection = [this](bool success) { success ? sfs->Login("", "", zoneName) : Fail(kErrorInfo); },
        .login = [this](int userId) { OnLogin(userId); },
        .loginError = [this] { Fail(kErrorInfo); },
        .extensionResponse = [this](const std::string& cmd, const KeyValues& params) { Take(cmd, params); },
        .connectionLost = [this](const std::string&) { Fail(kErrorInfo); },
    };
    // Must come before the move below, since the client receives the listeners as they stand then.
    AddListeners(listeners);
    sfs->SetEventListeners(std::move(listeners));
    sfs->Connect(server.Host_TCP, server.Port_TCP);
    ExpectAnswer(Settings::Get<float>("game_server_timeout"));
}

void ZoneConnection::Update() {
    // The copy keeps the client alive should a listener start another errand.
    if (const auto client = sfs) client->ProcessEvents();
}

void ZoneConnection::Take(const std::string& cmd, const KeyValues& params) {
    try {
        OnExtensionResponse(cmd, params);
    } catch (const MessageError& error) {
        LogWarning("The game server's answer cannot be used: {}", error.what());
        Fail(kErrorInfo);
    }
}

bool ZoneConnection::OwnsConnection() const {
    return sfs && sfs == NetworkUtils::Current().connection;
}

bool ZoneConnection::IsUnderWay() const {
    return OwnsConnection() && patience.IsRunning();
}

// Each call replaces the countdown: with 10 seconds left, a call with 5 fails the errand 5 seconds
// from now.
void ZoneConnection::ExpectAnswer(float seconds) {
    patience.Stop();
    patience = Delay(seconds, [this] { Fail(kErrorInfo); });
}

void ZoneConnection::Abort() {
    Finish();
    // Without the check, an errand that was replaced would close its successor's connection.
    if (OwnsConnection()) NetworkUtils::Disconnect();
}

void ZoneConnection::Fail(std::string_view info) {
    // Read before `Abort`, which stops the countdown and so makes this false. A second failure, or
    // one after `Finish`, therefore brings no message and no `OnFailure`.
    const bool wasUnderWay = IsUnderWay();
    Abort();
    if (!wasUnderWay) return;
    messages->ShowServerInfo(info);
    OnFailure();
}

void ZoneConnection::Refuse(int code) {
    if (code == DataTypes::kMaintenance) return Fail("Server Maintenance. Try again later.");
    if (code != DataTypes::kClientTooOld) return Fail(kErrorInfo);
    Abort();
    messages->OpenNotification("Game update required.");
    OnFailure();
}

void ZoneConnection::PutArmy(KeyValues& params, const std::string& summary) {
    params.Put("ARMY", PlayerPrefs_Saves::LoadGrid());
    params.Put("ARMY_LEVELS", summary);
    params.Put("LEVEL", PlayerPrefs_Saves::LoadPlayerLevel());
}

void ZoneConnection::StoreTrophies(const KeyValues& params) {
    // Both counts are read before either is saved, so a value that throws leaves the stored pair
    // as it was.
    const int trophies = params.GetInt("TROPHIES");
    PlayerPrefs_Saves::SaveTrophiesMax_Server(params.GetInt("MAX_TROPHIES"));
    PlayerPrefs_Saves::SaveTrophies(trophies);
}

}  // namespace muster
