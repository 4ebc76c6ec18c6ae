/*
 * Feeds JSON replies to ServerData by raising the events it listens for, then reads the lists it
 * fills and its lookup calls. The replies mix key spellings, value types and broken entries on
 * purpose, so the expectations pin down what is converted, what is dropped and what falls back.
 * The last test lets frames pass to check the recharge countdown.
 */
#include "state/backend/server_data.h"

#include <gmock/gmock.h>

#include "engine/core/settings.h"
#include "engine/scene/game_object.h"
#include "state/game_state.h"
#include "state/player_prefs_saves.h"
#include "support/run_frames.h"

namespace muster {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Vesk::Server::DataString;

// One reply for all families. Keys vary in case and spacing, numbers come as text, and some
// entries lack a name, so that one parse meets both good and unusable items.
constexpr char kAllSettings[] = R"({
    " Game_Settings ": [{"name": "speed", "value": 1.5}, {"name": "", "value": 2}, {"NAME": "odd", "value": "3"}],
    "upgrade_settings": {"Damage": [1, 2.5, "x"]},
    "troop_settings": [
        {"_id": "t1", "name": "Knight", "description": "a},{b", "is_basic": "0", "in_level": 4.9, "vars": {"Hp": [10, "20", 30], "None": []}},
        {"_id": "t2", "is_basic": 0}],
    "challenge_settings": [
        {"_id": "c", "name": "First", "serial": 3, "coins": "12", "gems": 7.9, "xp": true, "chests": {"c1": "2", "c2": 3}, "troops": ["t1"]},
        {"_id": "nameless"}],
    "chest_settings": [{"_id": "k", "name": "Oak", "admin_name": "oak", " Odds ": 0.5, "cards": 5, "look": "plain"}],
    "siege_settings": [{"_id": "s", "serial": "8", "stones_epic": 2, "troops": "none"}]
})";

class ServerDataTest : public testing::Test {
protected:
    static void Raise(std::string_view name, std::string text) { EventManager::TriggerEvent(name, {std::move(text)}); }

    Settings settings;
    GameState state{"", 1};
    World world;
    ServerData& data = world.Create("ServerData").Add<ServerData>();
};

TEST_F(ServerDataTest, ReadsEverySettingsFamily) {
    Raise("RefreshAllSettings", kAllSettings);

    // The entry with the empty name is dropped, leaving 2. A value given as text, "3", counts as
    // 0, and setting names match by exact case, so "Speed" gets the fallback 9.
    EXPECT_THAT(data.RawGameSettings.Settings, SizeIs(2));
    EXPECT_EQ(data.GetRawGameSetting("speed", 9), 1.5f);
    EXPECT_EQ(data.GetRawGameSetting("odd", 9), 0);
    EXPECT_EQ(data.GetRawGameSetting("Speed", 9), 9);
    EXPECT_EQ(data.RawUpgradeSettings.Settings.at(0).Name, "damage");
    // The upgrade's name is lowered to "damage", and the text among its numbers is skipped.
    EXPECT_THAT(data.RawUpgradeSettings.Settings.at(0).ValuesByLevel, ElementsAre(1, 2.5f));

    ASSERT_THAT(data.RawChallengeSettings.Settings, SizeIs(1));
    const auto& challenge = data.RawChallengeSettings.Settings[0];
    // Text "12" converts to 12, 7.9 is cut to 7 and true becomes 0.
    EXPECT_EQ(std::tuple(challenge.Id, challenge.SerialId, challenge.Coins, challenge.Gems, challenge.Xps),
              std::tuple("c", 3, 12, 7, 0));
    // Ids and amounts are parallel lists: the amount at an index belongs to the id at the same
    // index.
    EXPECT_THAT(challenge.ChestsIds, ElementsAre("c1", "c2"));
    EXPECT_THAT(challenge.ChestsIdsAmmount, ElementsAre(2, 3));
    EXPECT_THAT(challenge.TroopsIds, ElementsAre("t1"));

    // Fields without a place of their own become name and text pairs, with names trimmed and
    // lowered.
    EXPECT_THAT(data.RawChestSettings.AllChests.at(0).ChestDatas,
                ElementsAre(DataString{"odds", "0.5"}, DataString{"cards", "5"}, DataString{"look", "plain"}));
    const auto& siege = data.RawSiegeSettings.Settings.at(0);
    EXPECT_EQ(std::tuple(siege.id, siege.SerialId, siege.Stones_Epic, siege.TroopsIds.size()),
              std::tuple("s", 8, 2, 0u));
}

TEST_F(ServerDataTest, LooksUpTroopDefinitions) {
    Raise("RefreshAllSettings", kAllSettings);
    // Fixed fields are found whatever their case or outer spaces, but names under vars need the
    // exact case: "Hp" is found and "hp" is not. A level past the end takes the last value, so
    // level 7 of three gives 30. An empty list or an unknown troop gives the fallback.
    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"t1", " Name ", 0, "Knight"}, {"t1", "description", 0, "a},{b"},
        {"t1", "REQLEVEL", 0, "4"},    {"t1", "isbasic", 0, "False"},
        {"t2", "isbasic", 0, "True"},  {"t1", "Hp", 1, "20"},
        {"t1", "Hp", 7, "30"},         {"t1", "hp", 0, "-"},
        {"t1", "None", 0, "-"},        {"t3", "name", 0, "-"}};
    for (const auto& [id, name, level, value] : cases)
        EXPECT_EQ(data.GetRawTroopSetting(id, name, "-", level), value) << name;
    EXPECT_EQ(data.RetTroopByName("Knight").id, "t1");
    EXPECT_EQ(data.RetTroopByName("Nobody").id, "");
}

TEST_F(ServerDataTest, AnEmptyOrMalformedFamilyKeepsItsListAndTheOthersAreStillRead) {
    Raise("RefreshAllSettings", kAllSettings);
    // A list is replaced when its family brings at least one usable entry. Here just game_settings
    // does, so the other four families keep what the first reply gave them.
    Raise("RefreshAllSettings", "not json");
    Raise("RefreshAllSettings", R"({"troop_settings": [], "chest_settings": [{}, 5], "siege_settings": "text",
        "challenge_settings": [{"name": "New", "chests": {"c1": "many"}}], "game_settings": [{"name": "new", "value": 1e300}]})");

    EXPECT_THAT(data.RawTroopSettings.Settings, SizeIs(2));
    EXPECT_EQ(data.RawChestSettings.AllChests.at(0).Name, "Oak");
    EXPECT_EQ(data.RawSiegeSettings.Settings.at(0).id, "s");
    EXPECT_EQ(data.RawChallengeSettings.Settings.at(0).Name, "First");
    EXPECT_EQ(data.RawGameSettings.Settings.at(0).DataName, "new");

    // This event also accepts the list when it is nested under "data" and a key of any name.
    Raise("RefreshGameSettings", R"({"data": {"any": [{"name": "only", "value": 4}]}})");
    EXPECT_EQ(data.GetRawGameSetting("only", 0), 4);
}

TEST_F(ServerDataTest, KeepsThePlayersValuesAndTroops) {
    // A level or challenge progress of 0 is raised to 1, the siege countdown is left out, and the
    // troops go to their own list instead of the settings.
    Raise("RefreshPlayerSettings",
          R"({" DATA ": {"name": "Ann", "challenge_progress": 0, "siege_countdown_time": 5, "guild": " NULL ",
        "troops": [{"_id": "t1", "name": "Knight", "level": 0, "cards": 3.7}, {"_id": "t2", "level": 6}]}})");
    EXPECT_THAT(
        data.RawPlayerSettings.Settings,
        ElementsAre(DataString{"name", "Ann"}, DataString{"challenge_progress", "1"}, DataString{"guild", " NULL "}));
    // The stored text stays " NULL ", and it is the lookup that treats it as absent.
    EXPECT_EQ(data.GetRawPlayerSetting("guild", "-"), "-");
    EXPECT_EQ(data.RetMyTroopSetting("t1", "level", "-"), "1");
    EXPECT_EQ(data.RetMyTroopSetting("t2", " LEVEL", "-"), "6");
    // Level has its own default of 1, which wins over the caller's fallback even for a troop the
    // player lacks.
    EXPECT_EQ(data.RetMyTroopSetting("t9", "level", "-"), "1");
    EXPECT_EQ(data.RetMyTroopSetting("t1", "cards", "-"), "-");

    data.SetRawPlayerSetting("name", "Bo");
    EXPECT_EQ(data.RawPlayerSettings.Settings[0].DataValue, "Bo");

    // Unlike the settings families, the player's troops are cleared by a reply without any.
    Raise("RefreshPlayerSettings", "{}");
    EXPECT_FALSE(data.HasTroop("t1"));
    // One quote is taken from each end, so a doubled one leaves one behind.
    EXPECT_EQ(ServerData::CheckString("\"\"a\""), "\"a");
    EXPECT_EQ(ServerData::CheckString("\""), "");
}

TEST_F(ServerDataTest, ReadsBothLeaderboardsFromTheirData) {
    // The entry without a name is dropped, 9.9 is cut to 9, and a missing guild reads as -1.
    const char* reply =
        R"({"data": [{"name": "Ann", "Trophies": 9.9, "_guild_id": 4}, {"trophies": 5}, {"name": "Bo"}]})";
    Raise("RefreshAllTimeLeaderboard", reply);
    Raise("RefresByCountryLeaderboard", reply);
    for (const auto& list :
         {data.RawLeaderboards.AllTimeLeaderboardDatas, data.RawLeaderboards.ByCountryLeaderboardDatas}) {
        ASSERT_THAT(list, SizeIs(2));
        EXPECT_EQ(std::tuple(list[0].UserTrophies, list[0].guild_Id, list[1].UserName, list[1].guild_Id),
                  std::tuple(9, 4, "Bo", -1));
    }
}

TEST_F(ServerDataTest, TheClockCountsDownToTheRechargeWhileFlagsAreMissing) {
    data.CurrentTime = 100;
    data.RechargeTime = 160;
    // The clock moves in whole seconds: 2.5 seconds take it to 102, and 160 - 102 = 58. With 10
    // flags the clock runs on to 104, but the remaining time stands still.
    RunFor(world, 2.5f);
    EXPECT_EQ(data.reamainingSeconds, 58);

    PlayerPrefs_Saves::SaveLevelsFlags(10);
    RunFor(world, 2);
    EXPECT_EQ(data.CurrentTime, 104);
    EXPECT_EQ(data.reamainingSeconds, 58);
}

}  // namespace
}  // namespace muster
