/*
 * Holds the backend's latest data in memory and answers queries about it by name or id. `Awake`
 * subscribes the refresh handlers to the event bus; they parse a message, build new records with
 * the reading functions and then put them in place of the old ones. `UnlessMalformed` wraps that
 * work, so a message that cannot be read is logged and changes nothing it had not yet replaced.
 * Some replacements are announced by a further event. Separately, `RunClock` advances the
 * backend's time once a second.
 */
#include "state/backend/server_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "state/backend/server_parsing.h"
#include "state/event_manager.h"
#include "state/player_prefs_saves.h"

namespace muster::Vesk::Server {
namespace {

// Seconds that `StartCallEnum` waits between its two queries.
constexpr float kQueryGap = 0.5f;

/// The first record whose `field` is `value`, or null.
template <class Records, class Field>
auto* FindBy(Records& records, Field field, std::string_view value) {
    // The pointer leads into the list itself, so it is good only until that list is replaced or
    // grows. Matching is exact.
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

// Stops a `MessageError` and nothing else; other exceptions pass through to the caller.
template <class Read>
void UnlessMalformed(Read read) {
    try {
        read();
    } catch (const MessageError& error) {
        LogWarning("Backend data was left out: {}", error.what());
    }
}

template <class Record>
void Replace(std::vector<Record>& list, std::vector<Record> records, std::string_view announcement) {
    // `records` arrives complete, so a reader that throws does so before the old list is touched.
    // The swap precedes the event so that listeners find the new data.
    list = std::move(records);
    EventManager::TriggerEvent(announcement);
}

// Returns a value because `LooseMember` hands back a reference into the message parsed here, which
// ends with this call.
MessageJson DataOf(const EventParam& message) {
    return LooseMember(ParseJsonMessage(message.paramString), "data");
}

ServerPlayerSettings ReadPlayerSettings(const MessageJson& data) {
    // Null reads as a player with no settings, while an array or a plain value is refused.
    if (!data.is_object() && !data.is_null()) throw MessageError("the player's data is no object");
    ServerPlayerSettings player;
    for (const auto& [key, value] : data.items()) {
        if (key == "troops") {
            player.MyTroopSettings = ReadMyTroops(value);
        } else if (!key.empty() && key != "siege_countdown_time") {
            // A challenge progress of 0 is stored as "1"; a progress of 3 stays "3".
            const bool beforeFirstChallenge = key == "challenge_progress" && Printed(value) == "0";
            player.Settings.push_back({key, beforeFirstChallenge ? "1" : Unquoted(value)});
        }
    }
    return player;
}

}  // namespace

void ServerData::Awake() {
    EventManager::StartListening("RefreshGameSettings", this, &ServerData::RefreshGameSettings);
    EventManager::StartListening("RefreshPlayerSettings", this, &ServerData::RefreshPlayerSettings);
    EventManager::StartListening("RefreshAllSettings", this, &ServerData::RefreshAllSettings);
    EventManager::StartListening("RefreshAllTimeLeaderboard", this, &ServerData::RefreshAllTimeLeaderboard);
    EventManager::StartListening("RefresByCountryLeaderboard", this, &ServerData::RefreshByCountryLeaderboard);
}

void ServerData::Start() {
    StartRoutine(RunClock());
}

Routine ServerData::RunClock() {
    for (;;) {
        co_await Seconds(1);
        // Saturates at the limit of `int` instead of overflowing.
        CurrentTime = SaturatingAdd(CurrentTime, 1);
        if (CurrentTime < RechargeTime && PlayerPrefs_Saves::LoadLevelsFlags() < PlayerPrefs_Saves::maxLevelsFlags) {
            // With `CurrentTime` at 101 and `RechargeTime` at 160, this gives 59. It is worked out
            // only while the recharge lies ahead and the player has fewer flags than the maximum.
            reamainingSeconds = SaturatingAdd(RechargeTime, -CurrentTime);
        }
    }
}

void ServerData::StartCalls() {
    StartRoutine(StartCallEnum());
}

// `requests` must be set before this runs, as it is used without a check.
Routine ServerData::StartCallEnum() {
    requests->GetSiegeCountdownTime();
    co_await Seconds(kQueryGap);
    requests->GetAllTimeLeaderboard();
}

void ServerData::RefreshAllSettings(const EventParam& message) {
    UnlessMalformed([&] {
        const MessageJson families = ParseJsonMessage(message.paramString);
        for (const auto& family : families.items()) {
            // An empty family leaves the present table alone. The inner guard confines an error to
            // its own family, so the ones after it are still read.
            if (!family.value().empty())
                UnlessMalformed([&] { RefreshFamily(LooseKey(family.key()), family.value()); });
        }
    });
}

// Expects a key already passed through `LooseKey`; an unknown one does nothing. Game and challenge
// settings change without an event.
void ServerData::RefreshFamily(std::string_view key, const MessageJson& family) {
    if (key == "game_settings") RawGameSettings.Settings = ReadGameSettings(family);
    if (key == "upgrade_settings")
        Replace(RawUpgradeSettings.Settings, ReadUpgradeSettings(family), "RefreshUpgradeSettings");
    if (key == "troop_settings") Replace(RawTroopSettings.Settings, ReadTroopSettings(family), "RefreshTroops");
    if (key == "challenge_settings") RawChallengeSettings.Settings = ReadChallengeSettings(family);
    if (key == "chest_settings") Replace(RawChestSettings.AllChests, ReadChestSettings(family), "RefreshChests");
    if (key == "siege_settings") Replace(RawSiegeSettings.Settings, ReadSiegeSettings(family), "RefreshSieges");
}

void ServerData::RefreshGameSettings(const EventParam& message) {
    UnlessMalformed([&] {
        const MessageJson data = DataOf(message);
        // The settings are the first item of "data". Unlike in `RefreshAllSettings`, empty data
        // clears the list.
        RawGameSettings.Settings = data.empty() ? std::vector<Data>() : ReadGameSettings(data.front());
    });
}

void ServerData::RefreshPlayerSettings(const EventParam& message) {
    UnlessMalformed([&] {
        // Replaces settings and owned troops together, including values changed through the
        // setters. A message without "troops" leaves the player with none.
        RawPlayerSettings = ReadPlayerSettings(DataOf(message));
        EventManager::TriggerEvent("RefreshPlayer");
    });
}

void ServerData::RefreshAllTimeLeaderboard(const EventParam& message) {
    UnlessMalformed([&] {
        Replace(RawLeaderboards.AllTimeLeaderboardDatas, ReadLeaderboard(DataOf(message)), "RefreshLeaderboards");
    });
}

void ServerData::RefreshByCountryLeaderboard(const EventParam& message) {
    UnlessMalformed([&] { RawLeaderboards.ByCountryLeaderboardDatas = ReadLeaderboard(DataOf(message)); });
}

std::string ServerData::CheckString(std::string_view text) {
    // The two ends are treated separately, so a quote on one side alone is removed too, and a
    // single quote character gives an empty text.
    if (text.starts_with('"')) text.remove_prefix(1);
    if (text.ends_with('"')) text.remove_suffix(1);
    return std::string(text);
}

float ServerData::GetRawGameSetting(std::string_view name, float defaultValue) const {
    const Data* setting = FindBy(RawGameSettings.Settings, &Data::DataName, name);
    return setting ? setting->DataValue : defaultValue;
}

std::string ServerData::GetRawPlayerSetting(std::string_view setName, const std::string& defaultValue) const {
    const DataString* setting = FindBy(RawPlayerSettings.Settings, &DataString::DataName, setName);
    // The comparison is loose, so " NULL " also yields the default, but an empty value is returned
    // as it is.
    return setting && LooseKey(setting->DataValue) != "null" ? setting->DataValue : defaultValue;
}

void ServerData::SetRawPlayerSetting(std::string_view setName, std::string newValue) {
    if (DataString* setting = FindBy(RawPlayerSettings.Settings, &DataString::DataName, setName)) {
        setting->DataValue = std::move(newValue);
    } else {
        RawPlayerSettings.Settings.push_back({std::string(setName), std::move(newValue)});
    }
}

std::string ServerData::GetRawTroopSetting(std::string_view troopId, std::string_view settingName,
                                           std::string defaultValue, int level) const {
    const Troop* troop = FindBy(RawTroopSettings.Settings, &Troop::id, troopId);
    if (!troop) return defaultValue;
    // These four names win over a statistic of the same name and ignore case and outer spaces. The
    // statistic lookup below needs the exact name.
    const std::string key = LooseKey(settingName);
    if (key == "name") return troop->Name;
    if (key == "description") return troop->Description;
    if (key == "isbasic") return troop->isBasic ? "True" : "False";
    if (key == "reqlevel") return std::to_string(troop->req_Level);

    const TroopStatString* stat = FindBy(troop->TroopStatsStrings, &TroopStatString::StatName, settingName);
    if (!stat || stat->StatsValuesByLevel.empty()) return defaultValue;
    // With three values, level 7 reads index 2 and level -1 reads index 0. The emptiness check
    // above must come first, since an empty list would give `clamp` an upper bound below its lower
    // one.
    return stat->StatsValuesByLevel[std::clamp(level, 0, static_cast<int>(stat->StatsValuesByLevel.size()) - 1)];
}

Troop ServerData::RetTroopByName(std::string_view troopName) const {
    const Troop* troop = FindBy(RawTroopSettings.Settings, &Troop::Name, troopName);
    return troop ? *troop : Troop();
}

bool ServerData::HasTroop(std::string_view troopId) const {
    return FindBy(RawPlayerSettings.MyTroopSettings, &MyTroop::id, troopId) != nullptr;
}

std::string ServerData::RetMyTroopSetting(std::string_view troopId, std::string_view setting,
                                          std::string defaultValue) const {
    const MyTroop* owned = FindBy(RawPlayerSettings.MyTroopSettings, &MyTroop::id, troopId);
    const MyTroop troop = owned ? *owned : MyTroop();
    const std::string key = LooseKey(setting);
    if (key == "name") return troop.Name;
    // A setting other than the two known ones gives the default, whether or not the troop is
    // owned.
    return key == "level" ? std::to_string(troop.Level) : std::move(defaultValue);
}

void ServerData::SetMyTroopCardsByName(std::string_view troopName, int totalCards) {
    // Looks up by name, not id, and does nothing when the player has no such troop.
    if (MyTroop* troop = FindBy(RawPlayerSettings.MyTroopSettings, &MyTroop::Name, troopName)) {
        troop->totalCards = totalCards;
    }
}

}  // namespace muster::Vesk::Server
