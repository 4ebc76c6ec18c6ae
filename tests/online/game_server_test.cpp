/*
 * Runs the real game against a scripted server through a match search, a registration and a
 * leaderboard. The server looks up its answer by the command of the request, or by its kind when
 * it has no command, in a table with a sound answer for each step. A test swaps one entry for a
 * fault, presses the button, and checks the message, the panel, four saved values and the open
 * sockets before it puts the entry back. Other tests follow whole matches and late or cancelled
 * answers, and two short ones check the server choice and the nickname list.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/net/wire_message.h"
#include "online/game_server/data_types.h"
#include "online/game_server/server_info.h"
#include "support/game_fixture.h"
#include "support/scripted_peer.h"

namespace muster {
namespace {

using testing::ElementsAre;
using Answer = std::function<void(Peer&)>;
using Texts = std::vector<std::string>;

constexpr char kError[] = "An Error occurred. Please try again.";
constexpr char kMaintenance[] = "Server Maintenance. Try again later.";
constexpr char kUpdate[] = "Game update required.";
// Two records, each made of a dot, two numbers and a troop name. The summary that goes with them
// is "Knight:1:2|", which is two Knights of level 1.
constexpr char kGrid[] = ".|0|0|Knight.|0|1|Knight";
// The id the login gives the player; an opponent with the same id is refused.
constexpr int kUserId = 7;

Answer Say(WireMessage message) {
    // Encodes once and keeps the bytes, so the same answer can be sent again whenever its step is
    // asked.
    return [bytes = message.Encode()](Peer& peer) { peer.Send(bytes); };
}

Answer Command(std::string cmd, KeyValues params) {
    return Say({.cmd = std::move(cmd), .params = std::move(params)});
}

// An answer with a code and nothing else. Sound answers carry -1, so Code(-1) reports no error but
// lacks the fields that should come with it.
Answer Code(int code, std::string cmd = DataTypes::SERVER_ALLOW_CONNECTION) {
    return Command(std::move(cmd), {{"ERROR.CODE", code}});
}

// A closed socket can be noticed at once, while silence forces the game to give up by itself.
const Answer kHangUp = [](Peer& peer) { peer.Close(); };
const Answer kSilence = [](Peer&) {};

// Works on a copy, so that kOpponent stays whole for the next fault.
KeyValues Changed(KeyValues params, const KeyValues& changes) {
    for (const auto& [key, value] : changes.Entries()) params.Put(key, value);
    return params;
}

// The long name with its colour tag puts the layout to the test. Level 13 is accepted here, while
// 14 is among the faults. The loss of 12 trophies is what the match test counts with.
const KeyValues kOpponent{{"ENEMY_ID", 8},
                          {"ENEMY_NAME", "<#FF0000>WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
                          {"PLAYER_NAME", "Ann"},
                          {"PLAYER_WIN_TROPHIES", 31},
                          {"PLAYER_LOSE_TROPHIES", -12},
                          {"PLAYER_DRAW_TROPHIES", 0},
                          {"IS_PLAYER", true},
                          {"ENEMY_ELO", 900},
                          {"ENEMY_ARMY", ".|0|0|Giant"},
                          {"ENEMY_ARMY_LEVELS", "Giant:13:1|"},
                          {"ENEMY_LEVEL", 20}};

Answer Opponent(const KeyValues& changes = {}) {
    return Command(DataTypes::SERVER_USER_JOINED, Changed(kOpponent, changes));
}

// Sets both texts together, because a grid and a summary that disagree are refused.
Answer Army(std::string grid, std::string summary) {
    return Opponent({{"ENEMY_ARMY", grid}, {"ENEMY_ARMY_LEVELS", summary}});
}

// Three rows, spread over six lists that must be equally long. The first name is 300 wide letters
// and the second looks like a closing tag. The second row's grid has a position of 99, which
// leaves its grid button without effect while the row itself is still shown.
Answer Top(const KeyValues& changes = {}) {
    return Command(DataTypes::SERVER_SHOW_TOP,
                   Changed({{"ERROR.CODE", -1},
                            {"LEADERBOARD_NICKNAMES", Texts{std::string(300, 'W'), "</color>Bo", "Cy"}},
                            {"LEADERBOARD_TROPHIES", std::vector{30, 20, 10}},
                            {"LEADERBOARD_LEVELS", std::vector{3, 2, 1}},
                            {"LEADERBOARD_GRID", Texts{kGrid, ".|99|0|Knight", kGrid}},
                            {"LEADERBOARD_ARMY_LEVELS", Texts(3, "Knight:1:2|")},
                            {"LEADERBOARD_POSITION_CHANGES", std::vector{5, -2, 0}}},
                           changes));
}

/// What the server does on being asked `step`, and what the player is then told.
struct Fault {
    // The key into the table of answers: a command, or the name of the kind for a request without
    // one.
    std::string step;
    Answer answer;
    // The text to wait for; when it is empty, no text is awaited.
    std::string told = kError;
};

/// The real game against a server whose answer to each step a test can replace.
class GameServer : public GameFixture {
protected:
    GameServer() {
        options.launch.overrides = {"local_server_port=" + std::to_string(server.Port())};
        server.onMessage = [this](Peer& peer, const std::string& bytes) {
            // Requests are recorded even if no answer is set for them, as with CLIENT.LOST, which
            // the server meets with silence.
            const WireMessage& request = requests.emplace_back(WireMessage::Decode(bytes));
            const auto answer = answers.find(request.cmd.empty() ? std::string(EnumName(request.kind)) : request.cmd);
            if (answer != answers.end()) answer->second(peer);
        };
    }

    // An empty code leaves PvPCode unset, and the arena then offers the form for a name. The saves
    // have to be in place before the launch, and their 100 trophies are where the later sums
    // begin.
    void OpenArena(const std::string& code) {
        Play(
            "preset SiegesCompleted 1\n preset LevelsCompleted 5\n preset Trophies 100\n preset TrophiesMax 120\n "
            "preset Name Ann");
        Play(std::string("preset Grid1 ") + kGrid + (code.empty() ? "" : "\n preset PvPCode " + code));
        LaunchToCamp();
        Play("tap camp_Gui.arena_Btn\n wait 1");
    }

    // The values that an answer from the server can overwrite.
    Json Saves() {
        return {Play("saved Name"), Play("saved PvPCode"), Play("saved Trophies"), Play("saved TrophiesMax")};
    }

    /// Presses the button once for each fault; each must be told, and leave the saves and the panel as they were.
    void ExpectEachSurvived(const std::string& button, const std::vector<Fault>& faults) {
        const Json before = Saves();
        const Json state = Play("state");
        for (const Fault& fault : faults) {
            SCOPED_TRACE(&fault - faults.data());
            // Puts in the fault and keeps the sound answer for the end of the round, so each fault
            // is tried alone.
            const Answer sound = std::exchange(answers[fault.step], fault.answer);
            // A required update is told in a panel of its own, which has to be closed before the
            // state can match again; the other texts appear in the info panel.
            const std::string label = fault.told == kUpdate ? "notification_Gui.notification_Txt" : "info_Gui.info_Txt";
            Play("tap " + button);
            if (!fault.told.empty()) Play("await text " + label + " == " + Json(fault.told).dump());
            if (fault.told == kUpdate) Play("wait 1\n tap notification_Gui.back_Btn");
            // Gives the message and the connection time to end, as the checks below want the old
            // panel and no open socket.
            Play("wait 4");
            EXPECT_EQ(Play("state"), state);
            EXPECT_EQ(Saves(), before);
            EXPECT_TRUE(server.connections.empty());
            answers[fault.step] = sound;
        }
    }

    void ExpectAllTextsFit() {
        // Only an explicit false fails.
        for (const Json& widget : Play("widgets")) EXPECT_NE(widget["fits"], false) << widget["id"];
    }

    // A search asks for the first four steps in this order, while the leaderboard goes from the
    // login straight to CLIENT_SHOW_TOP.
    std::map<std::string, Answer> answers{
        {"login", Say({.kind = WireKind::loggedIn, .params = {{"user", kUserId}}})},
        {"CLIENT_VALIDATE", Command(DataTypes::SERVER_ALLOW_CONNECTION, {{"ERROR.CODE", -1}, {"ROOM", "R1"}})},
        {"joinRoom", Say({.kind = WireKind::roomJoined, .room = "R1"})},
        {"CLIENT.JOINED", Opponent()},
        {"CLIENT_SHOW_TOP", Top()},
    };
    std::vector<WireMessage> requests;
    // Declared last and so destroyed first: its handler uses the answers and the requests, which
    // must outlive it.
    ScriptedPeer server{Protocol::Framed};
};

TEST_F(GameServer, EveryFailedSearchLeavesTheArenaPanelAndTheSaves) {
    OpenArena("c0de");
    // The faults follow the steps of a search. In the verified answer TROPHIES is a sound 5 but
    // MAX_TROPHIES is text, so neither may be saved. The armies are empty, unreadable, of an
    // unknown troop, off the grid, at odds with their summary, at level 0 or 14, or with a count
    // of 1090 for a single Knight.
    std::vector<Fault> faults{
        {"login", Say({WireKind::loginError})},
        {"login", kSilence},
        {"CLIENT_VALIDATE", Code(0), kMaintenance},
        {"CLIENT_VALIDATE", Code(1), kUpdate},
        {"CLIENT_VALIDATE", Code(3)},
        {"CLIENT_VALIDATE", Code(-1)},
        {"CLIENT_VALIDATE", Command(DataTypes::SERVER_CLIENT_VERIFIED, {{"TROPHIES", 5}, {"MAX_TROPHIES", "5"}})},
        {"CLIENT_VALIDATE", kHangUp, "Connection lost."},
        {"joinRoom", Say({WireKind::roomJoinError})},
        {"CLIENT.JOINED", Opponent({{"ENEMY_ID", kUserId}})},
        {"CLIENT.JOINED", Opponent({{"PLAYER_WIN_TROPHIES", "31"}})},
        {"CLIENT.JOINED", Army("", "")},
        {"CLIENT.JOINED", Army("nonsense", "Knight:1:1|")},
        {"CLIENT.JOINED", Army(".|0|0|None", "None:1:1|")},
        {"CLIENT.JOINED", Army(".|17|0|Knight", "Knight:1:1|")},
        {"CLIENT.JOINED", Army(".|0|0|Knight", "Archer:1:1|")},
        {"CLIENT.JOINED", Army(".|0|0|Knight", "Knight:0:1|")},
        {"CLIENT.JOINED", Army(".|0|0|Knight", "Knight:14:1|")},
        {"CLIENT.JOINED", Army(".|0|0|Knight", "Knight:1:1090|")},
    };
    // Adds a fault for each of the eleven fields of the opponent: if one is absent, the match must
    // not start.
    for (const auto& [key, value] : kOpponent.Entries()) {
        KeyValues lacking = kOpponent;
        lacking.Remove(key);
        faults.push_back({"CLIENT.JOINED", Command(DataTypes::SERVER_USER_JOINED, lacking)});
    }
    ExpectEachSurvived("arena_Gui.searchBattle_Btn", faults);
}

TEST_F(GameServer, AMatchSendsItsMessagesInOrderAndIgnoresASecondOpponent) {
    OpenArena("c0de");
    Play("tap arena_Gui.searchBattle_Btn\n until Game_Gui");
    // Both messages come after the match has begun. The second opponent must change neither the
    // name on screen nor the trophies at stake.
    Opponent({{"ENEMY_NAME", "Second"}, {"PLAYER_LOSE_TROPHIES", -99}})(server.Newest());
    Code(0)(server.Newest());
    EXPECT_EQ(Play("wait 1\n text game_Gui.gameNameEnemy_Txt"), kOpponent.GetText("ENEMY_NAME"));
    ExpectAllTextsFit();
    // The first opponent's loss counts: 100 - 12 = 88. The second one's -99 would have left 1.
    Play("until Results_Gui 90\n wait 3\n expect saved Trophies == 88");
    ExpectAllTextsFit();

    // The password is the stored PvPCode, and the army levels are worked out from Grid1.
    const KeyValues validation{{"STORE", "google"},
                               {"VERSION", "1001"},
                               {"USERNAME", "Ann"},
                               {"PASSWORD", "c0de"},
                               {"NICKNAME", "Ann"},
                               {"ARMY", kGrid},
                               {"ARMY_LEVELS", "Knight:1:2|"},
                               {"LEVEL", 1}};
    // The list is complete, so the late opponent and the late error code must not have drawn a
    // request from the game.
    EXPECT_THAT(requests,
                ElementsAre(WireMessage{WireKind::login, "", "", {{"user", ""}, {"password", ""}, {"zone", "VRN9"}}},
                            WireMessage{.cmd = "CLIENT_VALIDATE", .params = validation},
                            WireMessage{WireKind::joinRoom, "", "R1"},
                            WireMessage{.cmd = "CLIENT.JOINED", .room = "R1", .params = {{"PLAYER_NAME", "Ann"}}},
                            WireMessage{.cmd = "CLIENT.LOST", .room = "R1"}));

    // The next search closes this match's client, and a match that loses its own still counts on the device.
    Play("tap results_Gui.continue_Btn\n until Arena_Gui\n tap arena_Gui.searchBattle_Btn\n until Game_Gui");
    ASSERT_EQ(server.connections.size(), 1u);
    server.Newest().Close();
    // The lost connection shows no message, and the match still costs its 12 trophies: 88 - 12 =
    // 76.
    Play("wait 0.5\n expect text info_Gui.info_Txt == null\n until Results_Gui 90\n expect saved Trophies == 76");
}

TEST_F(GameServer, ACancelledSearchKeepsTheServersTrophiesAndFallsSilent) {
    OpenArena("c0de");
    // This answer brings trophies but no room, so the search is still waiting when it is
    // cancelled.
    answers["CLIENT_VALIDATE"] = Command(DataTypes::SERVER_CLIENT_VERIFIED, {{"TROPHIES", 40}, {"MAX_TROPHIES", 50}});
    // The back key does not end a search, hence the check that the state is still "Between"; the
    // close button does.
    Play(
        "tap arena_Gui.searchBattle_Btn\n wait 1\n back\n expect state == \"Between\"\n tap "
        "arena_Gui.closeSearchBattle_Btn");
    // The wait is meant to run out: for 15 seconds the cancelled search must not report an error
    // of its own.
    EXPECT_FALSE(Session().WaitUntil([&] { return !Play("text info_Gui.info_Txt").is_null(); }, 15));
    EXPECT_TRUE(server.connections.empty());
    // The server's numbers replace the saved ones even when they are lower: 100 becomes 40, and
    // the maximum falls from 120 to 50.
    EXPECT_EQ(Saves(), Json({"Ann", "c0de", 40, 50}));
    EXPECT_EQ(Play("text arena_Gui.arenaTrophies_Txt"), "40");
}

TEST_F(GameServer, EveryFailedRegistrationUnblocksTheFormAndLeavesTheSaves) {
    OpenArena("");
    Play("type Zoë");
    // A sound registration, apart from the given changes.
    const auto registered = [](KeyValues changes) {
        return Command(DataTypes::SERVER_CLIENT_SET_USERNAME,
                       Changed({{"TROPHIES", 1}, {"MAX_TROPHIES", 2}, {"PASSWORD", "n3w"}}, changes));
    };
    // Each round presses the same button again, which works only if the last failure unblocked the
    // form. Code 3 means a taken name here, whereas a search reports it with the general text. An
    // empty password or a trophy count of the wrong type voids the whole answer.
    ExpectEachSurvived("arena_Gui.username_Btn", {
                                                     {"login", Say({WireKind::loginError})},
                                                     {"CLIENT_VALIDATE", Code(0), kMaintenance},
                                                     {"CLIENT_VALIDATE", Code(1), kUpdate},
                                                     {"CLIENT_VALIDATE", Code(3), "Username is taken."},
                                                     {"CLIENT_VALIDATE", Code(2)},
                                                     {"CLIENT_VALIDATE", Code(-1), ""},
                                                     {"CLIENT_VALIDATE", kHangUp},
                                                     {"CLIENT_VALIDATE", kSilence},
                                                     {"CLIENT_VALIDATE", registered({{"PASSWORD", ""}})},
                                                     {"CLIENT_VALIDATE", registered({{"TROPHIES", true}})},
                                                 });

    // An answer that comes after the form was closed is stored, and leaves the player in the camp.
    answers["CLIENT_VALIDATE"] = kSilence;
    Play("tap arena_Gui.username_Btn\n wait 1\n back");
    // The form is closed by now but its socket is still open, so the answer can arrive.
    registered({})(server.Newest());
    EXPECT_EQ(Play("wait 1\n state"), "Camp_Gui");
    EXPECT_EQ(Saves(), Json({"Zoë", "n3w", 1, 2}));
    // Unlike the validation in a search, this request has an IP field, and it carries the name
    // that was just typed rather than the saved one.
    EXPECT_EQ(requests.back().params, (KeyValues{{"PASSWORD", ""},
                                                 {"STORE", "google"},
                                                 {"VERSION", "1001"},
                                                 {"USERNAME", "Zoë"},
                                                 {"NICKNAME", "Zoë"},
                                                 {"IP", ""},
                                                 {"ARMY", kGrid},
                                                 {"ARMY_LEVELS", "Knight:1:2|"},
                                                 {"LEVEL", 1}}));
}

TEST_F(GameServer, EveryFailedLeaderboardClosesAgainAndAShortOneShowsJustItsRows) {
    OpenArena("c0de");
    // Two levels beside three names make the lists unequal, and the whole answer is refused rather
    // than shown in part.
    ExpectEachSurvived("arena_Gui.arenaLeaderboard_Btn",
                       {
                           {"login", Say({WireKind::loginError})},
                           {"CLIENT_SHOW_TOP", Code(0, DataTypes::SERVER_SHOW_TOP), kMaintenance},
                           {"CLIENT_SHOW_TOP", Code(1, DataTypes::SERVER_SHOW_TOP), kUpdate},
                           {"CLIENT_SHOW_TOP", Code(-1, DataTypes::SERVER_SHOW_TOP)},
                           {"CLIENT_SHOW_TOP", Top({{"LEADERBOARD_LEVELS", std::vector{1, 2}}})},
                           {"CLIENT_SHOW_TOP", kHangUp},
                           {"CLIENT_SHOW_TOP", kSilence},
                       });

    const auto row = [&](int index, const std::string& command, const std::string& part) {
        return Play(command + " leaderboard_Gui.RanksValuesGlobal[" + std::to_string(index) + "]." + part);
    };
    Play("tap arena_Gui.arenaLeaderboard_Btn\n wait 4");
    EXPECT_EQ(row(1, "text", "name_Txt"), "</color>Bo");
    EXPECT_EQ(Json({row(0, "text", "rankArrow_Txt"), row(1, "text", "rankArrow_Txt")}), Json({"+5", "-2"}));
    // The second row's grid cannot be laid out, so its button is off while the first row's works.
    EXPECT_EQ(Json({row(0, "pressable", "grid_Btn"), row(1, "pressable", "grid_Btn")}), Json({true, false}));
    // Three rows came, so a fourth, with index 3, must not be on screen.
    EXPECT_EQ(Play("widgets").dump().find("RanksValuesGlobal[3]"), std::string::npos);
    ExpectAllTextsFit();

    // The panel opens again about 294 seconds after the first answer, which is within the 300, and
    // no request is sent. Some 11 seconds later the age is about 305, and the game has to ask
    // again.
    const size_t asked = requests.size();
    Play("back\n wait 290\n tap arena_Gui.arenaLeaderboard_Btn\n wait 1");
    EXPECT_EQ(row(2, "text", "name_Txt"), "Cy");
    EXPECT_EQ(requests.size(), asked) << "an answer is reused for five minutes";
    Play("back\n wait 10\n tap arena_Gui.arenaLeaderboard_Btn\n wait 1");
    EXPECT_EQ(requests.back().params, (KeyValues{{"STORE", "google"}, {"VERSION", "1001"}}));
    EXPECT_GT(requests.size(), asked);
}

TEST(ServerInfo, TheLocalSwitchOutranksTheOthers) {
    const auto selected = [](Texts overrides) {
        // The host is set in both cases, so the first one also shows that the local switch ignores
        // it.
        overrides.push_back("game_server_host=far.example");
        const Settings settings(overrides);
        const ServerInfo::Server server = ServerInfo().Selected();
        return std::tuple(server.Host_TCP, server.Port_TCP, server.Port_UDP);
    };
    // With both switches on, the local server wins and uses 9933 for TCP and UDP alike. With
    // neither, the configured host is used, with 11120 for TCP and 11119 for UDP.
    EXPECT_EQ(selected({"isLocal=true", "isTestServer=true"}), std::tuple("127.0.0.1", 9933, 9933));
    EXPECT_EQ(selected({}), std::tuple("far.example", 11120, 11119));
}

TEST(DataTypes, SomeNicknamesComeUpMoreOften) {
    const auto& names = DataTypes::USERNAMES_LIST();
    EXPECT_EQ(names.size(), 1182u);
    // Of the 1182 entries 64 are repeats, so a pick by position meets those names more often.
    // Removing the duplicates would change the odds.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 1118u);
}

}  // namespace
}  // namespace muster
