/*
 * Turns the backend's JSON into typed records. The public readers take one family of data and run
 * a small reader over its items through `ReadEach`, and several then drop records without a name.
 * A container of the wrong type throws `MessageError`, which abandons the whole list, while a
 * number of the wrong type usually falls back to 0. `LooseKey` and `LooseMember` let keys differ
 * in case and outer spaces.
 */
#include "state/backend/server_parsing.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace muster::Vesk::Server {
namespace {

const MessageJson& AsObject(const MessageJson& value) {
    if (!value.is_object()) throw MessageError("an object was expected");
    return value;
}

const MessageJson& AsArray(const MessageJson& value) {
    if (!value.is_array()) throw MessageError("an array was expected");
    return value;
}

// What the two hand back is what they were given, which must outlive the call.
const MessageJson& AsObject(MessageJson&& value) = delete;
const MessageJson& AsArray(MessageJson&& value) = delete;

/// A value that may be left out, or sent as an empty array in place of an empty object.
const MessageJson& AsOptionalObject(const MessageJson& value) {
    // Null, [] and {} all count as empty and are handed back as they are, so looping over the
    // result does nothing. A filled array still throws.
    return value.empty() ? value : AsObject(value);
}

/// The number held to what `Number` can hold; 0 for a value of another type.
template <class Number>
Number NumberOf(const MessageJson& value) {
    using Limits = std::numeric_limits<Number>;
    // Clamping comes before the cast because converting an out-of-range double to `int` is
    // undefined: 3000000000 becomes 2147483647. `lowest` is needed since `min` is a tiny positive
    // number for `float`. Fractions are cut for integers, so 2.9 gives 2.
    return static_cast<Number>(
        std::clamp<double>(value.is_number() ? value.get<double>() : 0, Limits::lowest(), Limits::max()));
}

template <class Record>
std::vector<Record> ReadEach(const MessageJson& array, Record (*read)(const MessageJson&)) {
    std::vector<Record> records;
    // One item that is not an object makes the whole list fail, so no partial list is returned.
    for (const MessageJson& item : AsArray(array)) records.push_back(read(AsObject(item)));
    return records;
}

template <class Record, class Name>
std::vector<Record> OnlyNamed(std::vector<Record> records, Name name) {
    // `name` is a pointer to the member to test, which lets one filter serve several record types.
    std::erase_if(records, [name](const Record& record) { return (record.*name).empty(); });
    return records;
}

Data ReadGameSetting(const MessageJson& item) {
    return {TextOf(LooseMember(item, "name")), NumberOf<float>(LooseMember(item, "value"))};
}

std::vector<TroopStatString> ReadTroopStats(const MessageJson& vars) {
    std::vector<TroopStatString> stats;
    for (const auto& [name, values] : AsOptionalObject(vars).items()) {
        stats.push_back({name});
        // Values stay texts in the order sent, since `GetRawTroopSetting` picks them by index. A
        // bare value in place of an array loops once and gives a single entry.
        for (const MessageJson& value : values) stats.back().StatsValuesByLevel.push_back(Unquoted(value));
    }
    return stats;
}

Troop ReadTroop(const MessageJson& item) {
    Troop troop;
    // Keys are matched loosely and unknown ones ignored. If two keys differ only in case or outer
    // spaces, the later one wins.
    for (const auto& [name, value] : item.items()) {
        const std::string key = LooseKey(name);
        if (key == "name") troop.Name = TextOf(value);
        if (key == "description") troop.Description = TextOf(value);
        if (key == "_id") troop.id = TextOf(value);
        if (key == "rarity_id") troop.RarityId = NumberOf<int>(value);
        if (key == "in_level") troop.req_Level = NumberOf<int>(value);
        if (key == "start_level") troop.startingLevel = NumberOf<int>(value);
        // Once the key is present, only the text "0" makes the troop not basic.
        if (key == "is_basic") troop.isBasic = TextOf(value) != "0";
        if (key == "vars") troop.TroopStatsStrings = ReadTroopStats(value);
    }
    return troop;
}

// The caller supplies `serial` because challenges and sieges read theirs by different rules.
Mission ReadMission(const MessageJson& item, int serial) {
    const auto number = [&](std::string_view name) { return GetNumberFromJson(name, item, 0); };
    Mission mission{.Name = TextOf(OptionalMember(item, "name")),
                    .SerialId = serial,
                    .Coins = number("coins"),
                    .Gems = number("gems"),
                    .Stones_Commons = number("stones_common"),
                    .Stones_Rare = number("stones_rare"),
                    .Stones_Epic = number("stones_epic"),
                    .Stones_Legendary = number("stones_legendary"),
                    .Xps = number("xp")};
    for (const auto& [chest, amount] : AsOptionalObject(OptionalMember(item, "chests")).items()) {
        // The two chest lists run in parallel: an id and its amount share an index. An amount may
        // be 2 or "2"; one that is not an integer throws, and the half-filled mission is discarded
        // with it.
        mission.ChestsIds.push_back(chest);
        mission.ChestsIdsAmmount.push_back(IntegerOf(Unquoted(amount)));
    }
    // Anything but an array counts as no troops, without an error.
    if (const MessageJson& troops = OptionalMember(item, "troops"); troops.is_array()) {
        for (const MessageJson& troop : troops) mission.TroopsIds.push_back(TextOf(troop));
    }
    return mission;
}

MyChallenge ReadChallenge(const MessageJson& item) {
    // `NumberOf` gives 0 for a serial sent as text.
    return {ReadMission(item, NumberOf<int>(OptionalMember(item, "serial"))), TextOf(OptionalMember(item, "_id"))};
}

Siege ReadSiege(const MessageJson& item) {
    // Here a serial sent as text is parsed, so "3" gives 3, and text that is no integer throws.
    return {ReadMission(item, GetNumberFromJson("serial", item, 0)), TextOf(OptionalMember(item, "_id"))};
}

Chest ReadChest(const MessageJson& item) {
    Chest chest;
    for (const auto& [name, value] : item.items()) {
        const std::string key = LooseKey(name);
        if (key == "name") {
            chest.Name = TextOf(value);
        } else if (key == "admin_name") {
            chest.AdminName = TextOf(value);
        } else if (key == "_id") {
            chest.Id = TextOf(value);
        } else {
            // Every other key becomes a data entry under its lower-case, trimmed name. Numbers
            // pass through `float` on their way to text, so 0.25 is stored as "0.25".
            chest.ChestDatas.push_back(
                {key, value.is_number() ? fmt::to_string(NumberOf<float>(value)) : TextOf(value)});
        }
    }
    return chest;
}

// A level that is missing, not a number or below 1 becomes 1, so an owned troop never has a level
// of 0.
MyTroop ReadMyTroop(const MessageJson& item) {
    return {.Name = TextOf(OptionalMember(item, "name")),
            .id = TextOf(OptionalMember(item, "_id")),
            .Level = std::max(1, NumberOf<int>(OptionalMember(item, "level"))),
            .totalCards = NumberOf<int>(OptionalMember(item, "cards"))};
}

LeaderboardUserData ReadLeaderboardUser(const MessageJson& item) {
    LeaderboardUserData user{.UserName = TextOf(LooseMember(item, "name")),
                             .User_Country_Id = TextOf(LooseMember(item, "country_code")),
                             .selectedArmy = TextOf(LooseMember(item, "selected_army")),
                             .UserTrophies = NumberOf<int>(LooseMember(item, "trophies")),
                             .UserLevel = NumberOf<int>(LooseMember(item, "level"))};
    // A null guild keeps the record's default id, whereas `NumberOf` would turn it into 0.
    if (const MessageJson& guild = LooseMember(item, "_guild_id"); !guild.is_null())
        user.guild_Id = NumberOf<int>(guild);
    return user;
}

}  // namespace

std::vector<Data> ReadGameSettings(const MessageJson& family) {
    return OnlyNamed(ReadEach(family, ReadGameSetting), &Data::DataName);
}

std::vector<UpgradeSetting> ReadUpgradeSettings(const MessageJson& family) {
    // The table comes bare, or as the one item of an array.
    const MessageJson& table = family.is_array() && family.size() == 1 ? family.front() : family;
    std::vector<UpgradeSetting> settings;
    for (const auto& [name, values] : AsObject(table).items()) {
        settings.push_back({LooseKey(name)});
        for (const MessageJson& value : values) {
            // Entries that are not numbers are skipped and the rest close up: [1, null, 3] gives 1
            // and 3.
            if (value.is_number()) settings.back().ValuesByLevel.push_back(NumberOf<float>(value));
        }
    }
    return OnlyNamed(std::move(settings), &UpgradeSetting::Name);
}

std::vector<Troop> ReadTroopSettings(const MessageJson& family) {
    return ReadEach(family, ReadTroop);
}

std::vector<MyChallenge> ReadChallengeSettings(const MessageJson& family) {
    return OnlyNamed(ReadEach(family, ReadChallenge), &MyChallenge::Name);
}

std::vector<Chest> ReadChestSettings(const MessageJson& family) {
    return ReadEach(family, ReadChest);
}

std::vector<Siege> ReadSiegeSettings(const MessageJson& family) {
    return ReadEach(family, ReadSiege);
}

// Anything but an array throws, and `RefreshPlayerSettings` then keeps all of the player's earlier
// data.
std::vector<MyTroop> ReadMyTroops(const MessageJson& troops) {
    return ReadEach(troops, ReadMyTroop);
}

std::vector<LeaderboardUserData> ReadLeaderboard(const MessageJson& entries) {
    return OnlyNamed(ReadEach(entries, ReadLeaderboardUser), &LeaderboardUserData::UserName);
}

// Turns " Name " into "name".
std::string LooseKey(std::string_view key) {
    return ToLower(Trim(key));
}

// Only the object's keys are loosened, so `key` must already be trimmed and in lower case. The
// first match wins. The result refers into `object`, which has to outlive it.
const MessageJson& LooseMember(const MessageJson& object, std::string_view key) {
    for (const auto& member : AsObject(object).items()) {
        if (LooseKey(member.key()) == key) return member.value();
    }
    return OptionalMember(object, key);
}

// Makes the number 12 and the string "12" read alike, both as 12 without quotes.
std::string Unquoted(const MessageJson& value) {
    return value.is_string() ? TextOf(value) : Printed(value);
}

int IntegerOf(std::string_view text) {
    const auto number = ParseInt(text);
    if (!number) throw MessageError("an integer was expected");
    return *number;
}

int GetNumberFromJson(std::string_view name, const MessageJson& object, int fallback) {
    const MessageJson& field = OptionalMember(object, name);
    // Text must hold an integer or this throws, while a null or a boolean gives `fallback`. So "7"
    // and 7.9 both give 7.
    if (field.is_string()) return IntegerOf(TextOf(field));
    return field.is_number() ? NumberOf<int>(field) : fallback;
}

}  // namespace muster::Vesk::Server
