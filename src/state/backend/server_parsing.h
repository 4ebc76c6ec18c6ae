#pragma once

#include "engine/net/message_json.h"
#include "state/backend/server_records.h"

// Turns the backend's JSON into records. A reader throws MessageError when its value has the wrong shape.
namespace muster::Vesk::Server {

std::vector<Data> ReadGameSettings(const MessageJson& family);
std::vector<UpgradeSetting> ReadUpgradeSettings(const MessageJson& family);
std::vector<Troop> ReadTroopSettings(const MessageJson& family);
std::vector<MyChallenge> ReadChallengeSettings(const MessageJson& family);
std::vector<Chest> ReadChestSettings(const MessageJson& family);
std::vector<Siege> ReadSiegeSettings(const MessageJson& family);
std::vector<MyTroop> ReadMyTroops(const MessageJson& troops);
std::vector<LeaderboardUserData> ReadLeaderboard(const MessageJson& entries);

/// A key as the backend's keys are compared: trimmed and in lower case.
std::string LooseKey(std::string_view key);

/// The first member of `object` whose loose key is `key`, or a null value.
const MessageJson& LooseMember(const MessageJson& object, std::string_view key);

/// The characters of a string; the JSON text of any other value.
std::string Unquoted(const MessageJson& value);

/// Reads a decimal 32-bit integer; throws MessageError for any other text.
int IntegerOf(std::string_view text);

/// A field as an integer: a string is read as one, a number is cut toward zero, anything else gives `fallback`.
int GetNumberFromJson(std::string_view name, const MessageJson& object, int fallback);

}  // namespace muster::Vesk::Server
