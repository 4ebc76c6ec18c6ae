/*
 * Tests how the client gets, keeps and regains its connection to the game server. The login loop
 * asks the login peer, whose reply brings a hash and the address of the game peer, and the loss of
 * the game socket starts the round again. A stored PlayerId decides the request: with one the
 * client logs in to that account, without one it asks for a new account. The tests script the
 * answers, run frames and then look at the sockets and targets the peers saw.
 */
#include "engine/store/player_prefs.h"
#include "online/backend_fixture.h"

namespace muster {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr char kCreation[] = "/login?country_code=GR&country_name=ellada";

class BackendLogin : public BackendFixture {
protected:
    void ExpectSettledLogin(const std::string& target = "/?_id=u1&hash=s3cret") {
        // Waits well beyond a login, so that a second game socket or a login socket that is still
        // retrying would show in the counts.
        Wait(10);
        EXPECT_FALSE(backend.IsLoggingIn());
        EXPECT_TRUE(client.IsOpen());
        EXPECT_EQ(Network::SocketCount(), 1);
        ASSERT_THAT(game.connections, SizeIs(1));
        EXPECT_EQ(game.targets.back(), target);
    }
};

/// Whether an id is stored, and how many frames after its reply the login socket closes.
class BackendLoginOrder : public BackendLogin, public testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(BackendLoginOrder, EndsWithOneGameSocketWheneverTheLoginSocketCloses) {
    const auto [isKnown, closeAfter] = GetParam();
    if (isKnown) PlayerPrefs::SetString("PlayerId", "u1");
    backend.StartLoginLoop();
    Wait(1);
    login.Newest().Send(GoodLogin());
    for (int frame = 0; frame < closeAfter; ++frame) Network::Settle(), Frame();
    // After 90 frames the client may have closed the login socket itself.
    if (!login.connections.empty()) login.Newest().Close();
    Network::Settle();

    ExpectSettledLogin();
    EXPECT_THAT(login.targets, ElementsAre(isKnown ? "/login?_id=u1" : kCreation));
    EXPECT_THAT(game.targets, SizeIs(1));
    EXPECT_EQ(PlayerPrefs::GetString("PlayerId"), "u1");
    // The follow-up queries belong to a reply that is taken after its socket closed.
    EXPECT_THAT(game.received, SizeIs(closeAfter == 0 ? 2 : 0));
}

// Six runs: the socket closes together with the reply, one frame later, or after a second and a
// half, each with and without a stored id.
INSTANTIATE_TEST_SUITE_P(Orders, BackendLoginOrder, testing::Combine(testing::Bool(), testing::Values(0, 1, 90)));

TEST_F(BackendLogin, SilentLoginSocketsDoNotPileUpAndALateAnswerCounts) {
    backend.StartLoginLoop();
    Wait(20);
    // Seven attempts in 20 seconds are about one every three, and just two of their sockets are
    // still open. The answer then comes on the first of the two.
    EXPECT_THAT(login.targets, SizeIs(7));
    ASSERT_THAT(login.connections, SizeIs(2));
    login.connections.front()->Send(GoodLogin());
    Network::Settle();
    ExpectSettledLogin();
}

TEST_F(BackendLogin, AnUnknownAccountIsForgottenAndANewOneCreated) {
    // Space, &, = and / would change the query if sent raw; the target below has them as %20, %26,
    // %3D and %2F.
    PlayerPrefs::SetString("PlayerId", "old id&x=/");
    login.onOpen = [&](Peer& peer, const std::string& target) {
        peer.Send(target == kCreation ? GoodLogin() : R"({"error":404})");
    };
    backend.StartLoginLoop();
    ExpectSettledLogin();
    EXPECT_THAT(login.targets, ElementsAre("/login?_id=old%20id%26x%3D%2F", kCreation));
}

TEST_F(BackendLogin, AReplyIsTakenWholeOrNotAtAll) {
    // Swaps the first occurrence of one piece of the good reply. If the piece is not there,
    // replace throws, so a change to GoodLogin cannot quietly turn a case into a good reply.
    const auto reply = [&](std::string_view from, std::string_view to) {
        std::string text = GoodLogin();
        return text.replace(text.find(from), from.size(), to);
    };
    // Some cases spoil a late part of the reply, which must still keep the hash, the time and the
    // id from being stored. Putting 99 before the port makes 40123 into 9940123, which is no port.
    for (const std::string& bad :
         {reply("\"error\":0", "\"error\":-1"), reply("\"error\"", "\"e\""), reply("\"hash\"", "\"h\""),
          reply("s3cret", ""), reply("\"user\"", "\"u\""), reply("\"_id\"", "\"i\""), reply("\"name\"", "\"trophies\""),
          reply("\"name\"", "\"troops\""), reply("\"server\"", "\"s\""), reply("127.0.0.1", "evil.example/x?"),
          reply("\"port\":", "\"port\":99"), std::string("{\"hash\":\"s3cret\""), std::string("[]")}) {
        backend.GetData(bad);
        EXPECT_EQ(std::tuple(data.HashId, data.CurrentTime, PlayerPrefs::HasKey("PlayerId")), std::tuple("", 0, false))
            << bad;
    }
    EXPECT_THAT(shown, SizeIs(0));
}

TEST_F(BackendLogin, LogsInAgainAfterEveryWayOfLosingTheGameSocket) {
    LogIn();
    const std::function<void(Peer&)> losses[] = {
        [](Peer& peer) { peer.Close(); },
        [](Peer& peer) { peer.Send(R"({"error":9999.0})"), peer.Send(R"({"error":404})"); },
        [](Peer& peer) {
            // Twice the limit arrives before the next frame can take a message out.
            for (size_t i = 0; i < 2 * ClientDataBuffer::kMaxMessages; ++i) peer.Send("{}");
        },
    };
    for (const auto& lose : losses) {
        lose(game.Newest());
        Network::Settle();
        // Twelve frames are enough to notice the loss and drop the hash, but too few for the next
        // login to bring it back.
        Wait(0.2f);
        EXPECT_EQ(data.HashId, "");
        ExpectSettledLogin();
        EXPECT_EQ(login.targets.back(), "/login?_id=u1");
    }
    // One target from LogIn and one from each of the three losses.
    EXPECT_THAT(game.targets, SizeIs(4));
}

TEST_F(BackendLogin, ABurstIsHandledOneAFrameEvenWhenTheSocketClosesBehindIt) {
    LogIn();
    for (int i = 0; i < 50; ++i) game.Newest().Send(R"({"error":1002})");
    game.Newest().Close();
    Network::Settle();
    for (size_t frame = 1; frame <= 50; ++frame) {
        Frame();
        // Error 1002 adds two entries, the text and the unblocking, so frame 3 must end with 6.
        // More would mean several messages in one frame, fewer that the close discarded waiting
        // ones.
        ASSERT_THAT(shown, SizeIs(2 * frame));
    }
    ExpectSettledLogin();
}

TEST_F(BackendLogin, TheHashIsNeitherLoggedNorKept) {
    backend.debug = true;
    testing::internal::CaptureStderr();
    // This reply cannot be parsed and comes before a hash is stored, so replacing the known hash
    // would not be enough to keep it out of the log.
    backend.GetData(R"({"hash":"s3cret","broken)");
    LogIn();
    EXPECT_THAT(backend.returnMsg, HasSubstr("Ann"));
    EXPECT_THAT(backend.returnMsg, Not(HasSubstr("s3cret")));
    Push(R"({"error":7,"data":{"why":"s3cret has expired"}})");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("has expired\"}} Error Code 7"));
    EXPECT_THAT(log, HasSubstr("get_siege_countdown_time"));
    EXPECT_THAT(log, Not(HasSubstr("s3cret")));
}

}  // namespace
}  // namespace muster
