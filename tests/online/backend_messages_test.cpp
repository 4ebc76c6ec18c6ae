/*
 * Checks the messages of the game socket in both directions. Requests start from static calls and
 * are compared as exact text at the game peer. Replies and pushes go in over the socket or
 * straight through GetData, and are judged by the cached data, by what the view was told and by
 * the requests they set off. The two tables run their rows in order over one login, so the request
 * number and the stored trophy maximum carry over from row to row.
 */
#include <fmt/format.h>

#include "online/backend/socket_connection_calls.h"
#include "online/backend_fixture.h"
#include "state/player_prefs_saves.h"

namespace muster {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = SocketConnectionCalls;
using BackendMessages = BackendFixture;

// The data goes in as raw JSON without quotes, so a case can pass an object, a list or a bare 7.
std::string Reply(std::string_view entity, std::string_view action, std::string_view data = "{}") {
    return fmt::format(R"({{"entity":"{}","action":"{}","data":{}}})", entity, action, data);
}

// A push is a system message with a second envelope inside its data: the kind in "what", and the
// values in a "data" of their own.
std::string PushOf(std::string_view what, std::string_view values) {
    return Reply("system", "message", fmt::format(R"({{"what":"{}","data":{}}})", what, values));
}

TEST_F(BackendMessages, EachRequestHasItsExactText) {
    struct Case {
        // A plain function pointer takes both the name of a call without arguments and a lambda
        // that captures nothing.
        void (*send)();
        const char* entity;
        const char* action;
        const char* data;
    };
    // Square brackets inside a value become braces, as in "[1]" to "{1}", while the list of cards
    // keeps its own. Quotes, backslashes and line breaks are escaped. AddReward sends coins even
    // at 0 but leaves out gems and stones of 0, and takes the rare stones before the epic ones. It
    // drops a card with count 0, such as Goro, whereas OpenChest sends Knight with count 0.
    const Case cases[] = {
        {[] { Calls::ResetUser("x"); }, "user", "reset", R"({"_id":"x"})"},
        {[] { Calls::RegisterUser("A", "Peru", "PE"); }, "user", "create",
         R"({"name":"A","country_name":"Peru","country_code":"PE"})"},
        {[] { Calls::LoginUser("x"); }, "user", "login", R"({"_id":"x"})"},
        {[] { Calls::SetArmyDatav2("2", "[1]"); }, "user", "set_army_data", R"({"id":"2","value":"{1}"})"},
        {[] { Calls::SelectArmy("2"); }, "user", "select_army", R"({"id":"2"})"},
        {[] { Calls::SetSiegeData("a\"b\\\n"); }, "user", "set_siege_data", R"({"value":"a\"b\\\n"})"},
        {Calls::GetSiegeCountdownTime, "user", "get_siege_countdown_time", "{}"},
        {Calls::StartSiegeCountdown, "user", "start_siege_countdown", "{}"},
        {[] { Calls::SiegeCountdownReset(5); }, "user", "siege_countdown_reset", R"({"gems":"5"})"},
        {[] { Calls::SiegeCountdownDecrease(9); }, "user", "siege_countdown_decrease", R"({"offset":"9"})"},
        {Calls::StartChallenge, "user", "start_challenge", "{}"},
        {[] { Calls::CompleteChallenge("3", "1"); }, "user", "complete_challenge", R"({"serial":"3","success":"1"})"},
        {[] { Calls::GetUserInfo("x"); }, "user", "info", R"({"_id ":"x"})"},
        {[] { Calls::SetUserNickname("Zoë"); }, "user", "set_name", R"({"name":"Zoë"})"},
        {[] { Calls::AddCoins(-1000); }, "user", "set_data", R"({"coins":"-1000"})"},
        {[] { Calls::AddGems(2); }, "user", "set_data", R"({"gems":"2"})"},
        {[] { Calls::AddReward(7, 0, 0, 0, 0, 0, {}); }, "user", "add_rewards", R"({"coins":"7","cards":[]})"},
        {[] { Calls::AddReward(0, 1, 2, 3, 4, 5, {{"Knight", 2}, {"Goro", 0}, {"Nobody", 1}}); }, "user", "add_rewards",
         R"({"coins":"0","gems":"1","stones_common":"2","stones_epic":"4","stones_rare":"3","stones_legendary":"5",)"
         R"("cards":[{"_troop_id":"t1","count":2},{"_troop_id":"","count":1}]})"},
        {Calls::CancelFight, "fight", "cancel_fight", "{}"},
        {[] { Calls::PurchaseEndurance(3, 20); }, "user", "endurance_purchase", R"({"gems":"20","endurance":"3"})"},
        {[] { Calls::UpgradeTroop("t1", "gold"); }, "troop", "level_up", R"({"_troop_id":"t1","method":"gold"})"},
        {[] { Calls::UnlockTroop("t1"); }, "troop", "unlock", R"({"_troop_id":"t1"})"},
        {Calls::GetTime, "settings", "time", "{}"},
        {Calls::GetUsers, "settings", "users", "{}"},
        {Calls::GetGameData, "settings", "settings", "{}"},
        {Calls::GetAllData, "settings", "get_all_settings", "{}"},
        {Calls::GetPlayerData, "settings", "get_player_settings", "{}"},
        {Calls::GetAllTimeLeaderboard, "leaderboard", "alltime", "{}"},
        {[] { Calls::GetByCountryLeaderboard("PE"); }, "leaderboard", "by_country", R"({"country_code":"PE"})"},
        {[] { Calls::GetGuildLeaderboard("4"); }, "leaderboard", "by_guild", R"({"_guild_id ":"4"})"},
        {[] { Calls::PurchaseChest("[c]", {{"t\"[", 3}}); }, "chest", "purchase",
         R"({"_chest_id":"{c}","cards":[{"_troop_id":"t\"{","count":3}]})"},
        {[] { Calls::OpenChest("c", 8, {{"Knight", 0}}); }, "chest", "open",
         R"({"_chest_id":"c","coins":"8","cards":[{"_troop_id":"t1","count":0}]})"},
    };
    Calls::GetTime();
    EXPECT_EQ(backend.Counter, 1) << "a request that is dropped still takes its number";
    LogIn();
    // Knight is the one troop with an id here, so Nobody is sent with an empty one.
    data.RawTroopSettings.Settings = {{.Name = "Knight", .id = "t1"}};

    // The dropped GetTime took number 1 and the two queries after the login took 2 and 3, so the
    // first case is sent as 4.
    int id = 3;
    for (const Case& request : cases) {
        request.send();
        Network::Settle();
        // Taking the record and leaving it empty makes each case answer for exactly one request.
        EXPECT_THAT(
            std::exchange(game.received, {}),
            ElementsAre(fmt::format(R"({{"hash":"s3cret","id":"{}","_id":"u1","entity":"{}","action":"{}","data":{}}})",
                                    ++id, request.entity, request.action, request.data)));
    }

    // Choosing army 1, a reward of nothing and chests without cards are not sent, and unlike the
    // GetTime before the login they take no number either.
    Calls::SelectArmy("1");
    Calls::AddReward(0, 0, 0, 0, 0, 0, {{"Knight", 0}});
    Calls::PurchaseChest("c", {});
    Calls::OpenChest("c", 1, {});
    EXPECT_EQ(backend.Counter, id) << "these have nothing to say";
}

TEST_F(BackendMessages, EachReplyAndPushHasItsEffect) {
    struct Case {
        std::string message;
        /// The player settings afterwards, from none.
        std::string settings;
        // What the view was told, in order; empty when the message changes nothing on screen.
        std::vector<std::string> shown;
    };
    // Entity and action are matched without regard to case or outer spaces. Challenge progress is
    // kept one above the number completed, so 4 becomes 5. A value of the wrong type voids its
    // whole message: with trophies "lots", the sound "a" is not stored either. An error counts
    // only as a number, so "5" in quotes lets the data through and a bare 5 does not. A push that
    // carries a fight_id is ignored.
    const Case cases[] = {
        {Reply("user", "login", R"({"coins":5})"), "coins=5 "},
        {Reply(" USER", "Set_Data ", R"({"a":"x","challenge_progress":"0","siege_countdown_time":9})"),
         "a=x challenge_progress=1 ",
         {"stone chests"}},
        {Reply("user", "set_data", R"({"trophies":99})"), "trophies=99 ", {"stone chests"}},
        {Reply("user", "set_data", R"({"trophies":100})"), "trophies=100 max_trophies=100 ", {"road", "stone chests"}},
        {Reply("user", "set_data", R"({"a":1,"trophies":"lots"})")},
        {Reply("user", "get_siege_countdown_time", R"({"siege_countdown_time":"60"})"),
         "siege_countdown_time=60 ",
         {"siege"}},
        {Reply("user", "siege_countdown_decrease", R"({"siege_countdown_time":30})"),
         "siege_countdown_time=30 ",
         {"siege"}},
        {Reply("user", "siege_countdown_reset", R"({"gems":4})"), "gems=4 siege_countdown_time=0 ", {"siege"}},
        {Reply("user", "siege_countdown_reset")},
        {Reply("fight", "set_data", R"({"a":1})")},
        {R"({"entity":"user","action":"login","data":{"a":1},"error":"5"})", "a=1 "},
        {R"({"entity":"user","action":"login","data":{"a":1},"error":5})"},
        {R"({"error":1002})", "", {"Username is taken.", "unblock"}},
        {PushOf("complete_challenge", R"({"completed":4})"), "challenge_progress=5 "},
        {PushOf("complete_challenge", R"({"completed":"four"})")},
        {PushOf("troop_level_up", R"({"name":"Knight","cards":8,"level":2,"xp":1})"), "", {"upgrade card"}},
        {PushOf("level_up", R"({"level":3,"xp":"12"})"), "level=3 xp=\"12\" ", {"player level"}},
        {PushOf("endurance_change", R"({"endurance":4,"next_endurance_at":70,"now":50})"),
         "endurance=4 next_endurance_at=70 "},
        {PushOf("user_updated", R"({"user":{"gems":2}})"), "gems=2 ", {"stone chests"}},
        {Reply("system", "message", R"({"fight_id":1,"what":"level_up","data":{"level":3,"xp":1}})")},
        {Reply("system", "message", "7")},
        {"\xFF{"},
    };
    LogIn();
    // Puts the trophy cases on either side of an edge: 99 is below the maximum and changes
    // trophies alone, while 100 reaches it and also writes max_trophies and refreshes the road.
    PlayerPrefs_Saves::SaveTrophiesMax(100);
    for (const Case& expected : cases) {
        // Emptied for each case, so that the text built below holds just what this message wrote.
        data.RawPlayerSettings = {};
        backend.GetData(expected.message);
        std::string settings;
        // Joined in stored order, so a case also fixes the order of writing, such as trophies
        // before max_trophies.
        for (const auto& [name, value] : data.RawPlayerSettings.Settings) settings += name + "=" + value + " ";
        EXPECT_EQ(settings, expected.settings) << expected.message;
        EXPECT_EQ(std::exchange(shown, {}), expected.shown) << expected.message;
    }
    // Both come from the endurance_change case, whose "now" of 50 took the place of the 1000 from
    // the login.
    EXPECT_EQ(std::pair(data.CurrentTime, data.RechargeTime), std::pair(50, 70));
}

TEST_F(BackendMessages, RepliesFillTheCacheAndAskForMore) {
    LogIn();
    // One reply with several effects: 300 trophies raise the stored maximum, the name hides the
    // form, and a null time must not void the rest.
    Push(Reply("user", "set_data", R"({"name":"Bo","trophies":300,"selected_army":2,"next_endurance_at":null,
        "troops":[{"_id":"t1","name":"Knight","level":2,"cards":1}]})"));
    Push(PushOf("troop_level_up", R"({"name":"Knight","cards":8})"));
    EXPECT_THAT(shown, ElementsAre("road", "hide name form", "stone chests", "upgrade card"));
    EXPECT_EQ(PlayerPrefs_Saves::LoadTrophiesMax(), 300);
    EXPECT_THAT(data.RawPlayerSettings.SavedArmies, ElementsAre("2"));
    // The push names just the troop and its cards, and its 8 takes the place of the 1 from the
    // troop list.
    EXPECT_EQ(data.RawPlayerSettings.MyTroopSettings.at(0).totalCards, 8);

    Push(R"({"entity":"settings","action":"settings","game_settings":[{"name":"g","value":2}]})");
    Push(Reply("leaderboard", "alltime", R"([{"name":"Ann"}])"));
    Push(Reply("leaderboard", "by_country", R"([{"name":"Bo"}])"));
    // 4294967301 is 2^32 + 5, and the cached time keeps the low 32 bits, which are 5.
    backend.GetData(Reply("settings", "time", R"({"time":4294967301})"));
    EXPECT_EQ(data.GetRawGameSetting("g", 0), 2);
    EXPECT_EQ(data.RawLeaderboards.AllTimeLeaderboardDatas.at(0).UserName, "Ann");
    EXPECT_EQ(data.RawLeaderboards.ByCountryLeaderboardDatas.at(0).UserName, "Bo");
    EXPECT_EQ(data.CurrentTime, 5);

    // Two replies that the client follows with a request of its own: a reset logs the user in
    // again, and a started countdown asks for its time.
    Push(Reply("user", "reset"));
    Push(Reply("user", "start_siege_countdown"));
    // LogIn emptied the record, so the earlier messages of this test must not have caused a
    // request.
    EXPECT_THAT(game.received,
                ElementsAre(HasSubstr(R"("login","data":{"_id":"u1"})"), HasSubstr("get_siege_countdown_time")));
}

TEST_F(BackendMessages, EachChallengePressReportsItsStartAndThreeSecondsLaterItsCompletion) {
    LogIn();
    auto& challenge = world.Root().Add<ChallengeScript>();
    challenge.backend = &backend;
    challenge.CompleteIt();
    Wait(4);
    EXPECT_THAT(game.received, IsEmpty()) << "an entry without a serial";

    challenge.ChallengeId = "7";
    // Each press has its own delay. With presses at 0 and 1 seconds, the completions are due at 3
    // and 4, so the check at 3.5 finds one and the check at 4.5 finds both. A delay shared by the
    // two presses would lose or shift the first.
    challenge.CompleteIt();
    Wait(1);
    challenge.CompleteIt();
    Wait(2.5f);
    const auto start = HasSubstr("start_challenge");
    const auto completion = HasSubstr(R"({"serial":"7","success":"1"})");
    EXPECT_THAT(game.received, ElementsAre(start, start, completion));
    Wait(1);
    EXPECT_THAT(game.received, ElementsAre(start, start, completion, completion));
    EXPECT_FALSE(challenge.isComplete);
}

}  // namespace
}  // namespace muster
