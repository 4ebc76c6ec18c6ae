#pragma once

#include <string>
#include <vector>

/// The records in which the backend's data is kept. They serve display only: progress is decided on the device.
namespace muster::Vesk::Server {

struct Data {
    std::string DataName;
    float DataValue = 0;
};

struct DataString {
    std::string DataName;
    std::string DataValue;

    bool operator==(const DataString&) const = default;
};

struct UpgradeSetting {
    std::string Name;
    std::vector<float> ValuesByLevel;
};

struct TroopStatString {
    std::string StatName;
    std::vector<std::string> StatsValuesByLevel;
};

struct Troop {
    std::string Name;
    std::string id;
    std::string Description;
    bool isBasic = false;
    int RarityId = 0;
    int req_Level = 1;
    int startingLevel = 1;
    std::vector<TroopStatString> TroopStatsStrings;
};

/// What a challenge and a siege have in common: a name, a place in their series and rewards.
struct Mission {
    std::string Name;
    int SerialId = 0;
    int Coins = 0;
    int Gems = 0;
    int Stones_Commons = 0;
    int Stones_Rare = 0;
    int Stones_Epic = 0;
    int Stones_Legendary = 0;
    int Xps = 0;
    std::vector<std::string> ChestsIds;
    std::vector<int> ChestsIdsAmmount;
    std::vector<std::string> TroopsIds;
};

struct MyChallenge : Mission {
    std::string Id;
};

struct Siege : Mission {
    std::string id;
};

struct Chest {
    std::string Name;
    std::string AdminName;
    std::string Id;
    /// Every other field of the chest.
    std::vector<DataString> ChestDatas;
};

/// A troop kind as the backend holds it for the player.
struct MyTroop {
    std::string Name;
    std::string id;
    int Level = 1;
    int totalCards = 0;
};

struct LeaderboardUserData {
    std::string UserName;
    std::string User_Country_Id;
    std::string selectedArmy;
    int UserTrophies = 0;
    int UserLevel = 0;
    int guild_Id = -1;
};

template <class Record>
struct SettingsFamily {
    std::vector<Record> Settings;
};

using ServerGameSettings = SettingsFamily<Data>;
using ServerUpgradeSettings = SettingsFamily<UpgradeSetting>;
using ServerTroopSettings = SettingsFamily<Troop>;
using ServerChallengeSettings = SettingsFamily<MyChallenge>;
using SiegeSettings = SettingsFamily<Siege>;

struct ChestSettings {
    std::vector<Chest> AllChests;
};

struct ServerPlayerSettings {
    std::vector<DataString> Settings;
    std::vector<MyTroop> MyTroopSettings;
    std::vector<std::string> SavedArmies;
};

struct ServerLeaderboardSettings {
    std::vector<LeaderboardUserData> AllTimeLeaderboardDatas;
    std::vector<LeaderboardUserData> ByCountryLeaderboardDatas;
};

}  // namespace muster::Vesk::Server
