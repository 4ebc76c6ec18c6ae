#pragma once

#include <string_view>

#include "engine/core/facade.h"
#include "engine/net/message_json.h"
#include "engine/scene/component.h"
#include "state/backend/server_records.h"

namespace muster {

struct EventParam;

/// The queries that follow a login.
class LoginFollowUp {
public:
    virtual void GetSiegeCountdownTime() = 0;
    virtual void GetAllTimeLeaderboard() = 0;

protected:
    ~LoginFollowUp() = default;
};

namespace Vesk::Server {

/// The cache of what the backend sends: its settings tables, the player's data, the leaderboards and its clock. It
/// fills from messages on the event bus, and is never stored. A malformed list leaves the one before it in place.
class ServerData : public Component, public Facade<ServerData> {
public:
    /// Null until the cache exists.
    static ServerData* Instance() { return Exists() ? &Current() : nullptr; }

    /// `text` without one leading and one trailing double quote.
    static std::string CheckString(std::string_view text);

    LoginFollowUp* requests = nullptr;

    ServerGameSettings RawGameSettings;
    ServerUpgradeSettings RawUpgradeSettings;
    ServerTroopSettings RawTroopSettings;
    ServerChallengeSettings RawChallengeSettings;
    ChestSettings RawChestSettings;
    SiegeSettings RawSiegeSettings;
    ServerPlayerSettings RawPlayerSettings;
    ServerLeaderboardSettings RawLeaderboards;

    /// The secret of the current login; empty while the player is not logged in.
    std::string HashId;
    std::string PlayerId;
    /// The backend's clock, and the moment on it of the backend's next flag, in seconds.
    int CurrentTime = 0;
    int RechargeTime = 0;
    int reamainingSeconds = 0;

    float GetRawGameSetting(std::string_view name, float defaultValue) const;
    /// A value of "null" counts as none.
    std::string GetRawPlayerSetting(std::string_view setName, const std::string& defaultValue) const;
    void SetRawPlayerSetting(std::string_view setName, std::string newValue);

    /// A troop definition's "name", "description", "isbasic" or "reqLevel", or else its statistic of that name at
    /// index `level`, past the end of which the last value holds.
    std::string GetRawTroopSetting(std::string_view troopId, std::string_view settingName, std::string defaultValue,
                                   int level) const;
    /// A default troop when no definition has the name.
    Troop RetTroopByName(std::string_view troopName) const;

    bool HasTroop(std::string_view troopId) const;
    /// The "name" or "level" of one of the player's troops; one that is not owned reads as a default troop.
    std::string RetMyTroopSetting(std::string_view troopId, std::string_view setting, std::string defaultValue) const;
    void SetMyTroopCardsByName(std::string_view troopName, int totalCards);

    /// Sends the queries that follow a login.
    void StartCalls();

    void Awake() override;
    void Start() override;

private:
    void RefreshAllSettings(const EventParam& message);
    void RefreshFamily(std::string_view key, const MessageJson& family);
    void RefreshGameSettings(const EventParam& message);
    void RefreshPlayerSettings(const EventParam& message);
    void RefreshAllTimeLeaderboard(const EventParam& message);
    void RefreshByCountryLeaderboard(const EventParam& message);

    Routine RunClock();
    Routine StartCallEnum();
};

}  // namespace Vesk::Server

using Vesk::Server::ServerData;

}  // namespace muster
