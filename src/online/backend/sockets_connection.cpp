/*
 * Logs the player in and builds and sends the text of requests. A routine tries every few seconds,
 * with the stored account id or for a new account, until the dispatcher takes a login reply and
 * stops it. A second routine waits for the player's settings to fill and then tells the game to
 * refresh. Requests run from SocketConnectionCalls through SocketData or SocketDataChest to
 * SendDataCustom, and take the hash and player id from ServerData.
 */
#include "online/backend/sockets_connection.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/store/player_prefs.h"
#include "online/backend/socket_connection_calls.h"
#include "online/backend/tovra_client.h"
#include "online/backend/without_hash.h"
#include "state/debugger_vesk.h"
#include "state/event_manager.h"
#include "state/player_prefs_saves.h"

namespace muster {
namespace {

// Seconds between two login attempts.
constexpr float kLoginInterval = 3;
/// With more player settings than this, the player's data has arrived.
constexpr size_t kSettingsOfNoPlayer = 6;
constexpr int kShortcutCoins = 50;

// Logs what the client throws, so that a failed attempt does not end the login routine and the
// next pass can try again.
template <class Open>
void Guarded(Open open) {
    try {
        open();
    } catch (const std::exception& error) {
        DebuggerVesk::Log(fmt::format("Sockets Connection Error: {}", error.what()), DebugStatus::Error);
    }
}

/// The backend takes no square brackets but those of a card list.
std::string WithBracesOnly(std::string text) {
    // Replaces brackets throughout the text, inside quoted values as well.
    std::ranges::replace(text, '[', '{');
    std::ranges::replace(text, ']', '}');
    return text;
}

}  // namespace

// The setting is read once, here; a later change does not reach debug.
SocketsConnection::SocketsConnection() : debug(Settings::Get<bool>("backend_debug")) {}

void SocketsConnection::StartLoginLoop() {
    Restart(loginLoop, ConnectToOrchestrator());
}

// Has no end of its own: TakeLogin stops it. Each pass looks for the stored id again, so deleting
// the id turns the next attempt into the creation of an account.
Routine SocketsConnection::ConnectToOrchestrator() {
    for (;;) {
        Announce();
        if (PlayerPrefs::HasKey("PlayerId")) {
            ServerData::Current().PlayerId = PlayerPrefs::GetString("PlayerId");
            Connect(ServerData::Current().PlayerId);
        } else {
            // Set at once when there is no account; with one, TakeLogin sets it.
            FinishedLoading = true;
            Guarded([] { TovraClient::Instance().StartWebSocketClientCreate(); });
        }
        co_await Seconds(kLoginInterval);
    }
}

void SocketsConnection::Connect() {
    Guarded([] { TovraClient::Instance().StartWebSocketClient(); });
}

void SocketsConnection::Connect(const std::string& id) {
    Guarded([&] { TovraClient::Instance().StartWebSocketClient(id); });
}

void SocketsConnection::Announce() {
    // The login loop comes here on each pass, and the check keeps a single routine waiting instead
    // of one more every time.
    if (!announcement.IsRunning()) announcement = StartRoutine(RefreshStats());
}

Routine SocketsConnection::RefreshStats() {
    static constexpr std::string_view kAnnouncements[] = {
        "RefreshTroops", "RefreshUpgradeSettings", "RefreshPlayer",      "RefreshChests",
        "RefreshSieges", "RefreshChallenges",      "RefreshLeaderboards"};
    while (ServerData::Current().RawPlayerSettings.Settings.size() <= kSettingsOfNoPlayer) co_await NextFrame();
    for (const std::string_view name : kAnnouncements) EventManager::TriggerEvent(name);
}

std::string SocketsConnection::SocketData(EnumVesk::NetEntity entity, EnumVesk::NetAction action,
                                          const RequestData& data) {
    const ServerData& login = ServerData::Current();
    // The counter is raised before use, so the first request is number 1. "data" has to stay the
    // last member, because SocketDataChest inserts before the two closing braces.
    MessageJson envelope{{"hash", login.HashId},       {"id", std::to_string(++Counter)},
                         {"_id", login.PlayerId},      {"entity", EnumName(entity)},
                         {"action", EnumName(action)}, {"data", MessageJson::object()}};
    for (const auto& [key, value] : data) envelope["data"][key] = value;
    return WithBracesOnly(Printed(envelope));
}

std::string SocketsConnection::SocketDataChest(EnumVesk::NetEntity entity, EnumVesk::NetAction action,
                                               const RequestData& data, const CardCounts& dataChest) {
    std::string cards;
    for (const auto& [troopId, count] : dataChest) {
        if (!cards.empty()) cards += ',';
        // Each card is converted by itself; the list's own brackets are added after SocketData has
        // replaced the others, or they would become braces too.
        cards += WithBracesOnly(Printed({{"_troop_id", troopId}, {"count", count}}));
    }
    // The cards become the last member of "data", before the two braces that end the envelope.
    std::string text = SocketData(entity, action, data);
    // An end of "coins":"5"}} becomes "coins":"5","cards":[...]}}. Empty data would leave the
    // comma without an entry before it.
    return text.insert(text.size() - 2, R"(,"cards":[)" + cards + "]");
}

void SocketsConnection::SendDataCustom(const std::string& sendData) {
    // Logged before the socket is checked, so a dropped request shows up too.
    if (debug) LogInfo("{}", WithoutHash(sendData));
    if (TovraClient::Instance().IsOpen()) TovraClient::Instance().SendMessageString(sendData);
}

void SocketsConnection::CallResetUser() {
    SocketConnectionCalls::ResetUser(ServerData::Current().PlayerId);
}

void SocketsConnection::GetSiegeCountdownTime() {
    SocketConnectionCalls::GetSiegeCountdownTime();
}

void SocketsConnection::GetAllTimeLeaderboard() {
    SocketConnectionCalls::GetAllTimeLeaderboard();
}

void SocketsConnection::StartChallenge() {
    SocketConnectionCalls::StartChallenge();
}

void SocketsConnection::CompleteChallenge(const std::string& challengeSerial, const std::string& result) {
    SocketConnectionCalls::CompleteChallenge(challengeSerial, result);
}

void SocketsConnection::Update() {
    if (!Input::GetKeyDown(Key::F1) || !Settings::Get<bool>("developer")) return;
    // Missing or unreadable coins count as 0.
    const int coins = ParseInt(ServerData::Current().GetRawPlayerSetting("coins", "0")).value_or(0);
    SocketConnectionCalls::AddCoins(SaturatingAdd(coins, kShortcutCoins));
}

}  // namespace muster
