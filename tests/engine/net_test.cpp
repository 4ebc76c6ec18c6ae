/*
 * Exercises the network code against scripted peers in the same process, over loopback
 * connections. Traffic moves in rounds: settling lets the bytes travel, and delivering then hands
 * the events to the sockets, where polling finds them. Around this stand checks of the parsers for
 * addresses, dates and messages, mostly with input that they must refuse. The socket tests run
 * once for each protocol, and the last test follows a game client from login to a lost connection.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/net/game_server_client.h"
#include "engine/net/http.h"
#include "engine/net/message_json.h"
#include "engine/net/wire_message.h"
#include "support/scripted_peer.h"

namespace muster {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Url Loopback(int port, std::string target = "/") {
    return {"127.0.0.1", port, std::move(target)};
}

// The order matters: events that have arrived stay hidden from Poll until they are delivered, so
// delivering first would miss what is still on its way.
void NextRound() {
    Network::Settle();
    Network::Deliver();
}

/// The events that one round brings: "open", "close", or the message.
std::vector<std::string> Round(Socket& socket) {
    // Drains the socket completely, so nothing is left over for the next round. Any event that is
    // neither a message nor an opening is counted as a close.
    NextRound();
    std::vector<std::string> events;
    while (const auto event = socket.Poll()) {
        const bool opened = event->kind == SocketEvent::Kind::Opened;
        events.push_back(event->kind == SocketEvent::Kind::Message ? event->text : opened ? "open" : "close");
    }
    return events;
}

TEST(Url, TakesOnlyAHostAPortAndATarget) {
    const auto url = Url::Parse("ws", "ws://[::1]:81/login?_id=a%20b&x=1");
    ASSERT_TRUE(url);
    // The brackets stay in the authority, since without them the port could not be told from the
    // address.
    EXPECT_EQ(url->Authority(), "[::1]:81");
    EXPECT_EQ(QueryValue(url->target, "_id"), "a b");
    // The name must match as a whole; a plain search for "id=" would have found the end of "_id=".
    EXPECT_EQ(QueryValue(url->target, "id"), std::nullopt);
    EXPECT_EQ(Url::Parse("http", "http://example.org")->port, 80);
    // Encoding goes byte by byte, so the two bytes of one UTF-8 letter give two escapes.
    EXPECT_EQ(PercentEncode("a&b=c /\r\n\xC3\xA9~"), "a%26b%3Dc%20%2F%0D%0A%C3%A9~");

    // Among these are ports outside 1 to 65535, a port with trailing letters, a user name, and a
    // line break that would otherwise smuggle an extra header into the request.
    for (const char* bad : {"wss://a/", "ws://", "ws://a:0/", "ws://a:65536/", "ws://a:8x/", "ws://u@a/", "ws://a/b c",
                            "ws://a/\r\nHost:b", "ws://a?x/"}) {
        EXPECT_FALSE(Url::Parse("ws", bad)) << bad;
    }
}

TEST(HttpDate, IsReadInExactlyOneForm) {
    EXPECT_EQ(ParseHttpDate("Tue, 15 Nov 1994 08:12:31 GMT"), ParseDate("1994-11-15T08:12:31Z"));
    // The weekday has to agree with the date. 31 November carries the weekday of 1 December 1994,
    // a Thursday, so a reader that let the day roll over would find nothing amiss; only a check of
    // the month's length refuses it.
    for (const char* bad :
         {"", "15 Nov 1994 08:12:31 GMT", "Tue, 15 Nov 1994 08:12:31", "Wed, 15 Nov 1994 08:12:31 GMT",
          "Thu, 31 Nov 1994 08:12:31 GMT", "Tue, 15 Nov 1994 8:12:31 GMT", "Tue, 15 Mai 1994 08:12:31 GMT",
          "Tue, 15 Nov 1994 08:61:31 GMT", "Tue, 15 Nov 1994 08:12:31 GMT+1"}) {
        EXPECT_FALSE(ParseHttpDate(bad)) << bad;
    }
}

TEST(HttpHeaderRequest, GivesAHeaderOnlyOfASoundResponse) {
    // Header names match in any case but only as a whole. The body is irrelevant, even when its
    // announced length is absurd, but the blank line that ends the headers must have arrived. A
    // redirect still counts as sound, a server error does not.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"HTTP/1.1 200 OK\r\nDATE: today\r\nContent-Length: 99999999999\r\n\r\nbody", "today"},
        {"HTTP/1.0 301 Moved\r\ndate:today\r\n\r\n", "today"},
        {"HTTP/1.1 200 OK\r\nX-Date: today\r\n\r\n", std::nullopt},
        {"HTTP/1.1 503 Unavailable\r\nDate: today\r\n\r\n", std::nullopt},
        {"HTTP/1.1 200 OK\r\nDate: today", std::nullopt},
        {"nonsense\r\n\r\n", std::nullopt},
    };
    for (const auto& [response, date] : cases) {
        ScriptedPeer site(Protocol::Http);
        // Answers as soon as the connection opens and hangs up at once, without looking at the
        // request.
        site.onOpen = [&](Peer& peer, const std::string&) { peer.Send(response), peer.Close(); };
        HttpHeaderRequest request({"127.0.0.1", site.Port()});
        NextRound();
        // A request that fails is done as well, so a caller that waits for it does not wait
        // forever.
        EXPECT_TRUE(request.IsDone()) << response;
        EXPECT_EQ(request.Header("date"), date) << response;
    }
}

// Each test gets a fresh peer that speaks the protocol under test.
class SocketTest : public testing::TestWithParam<Protocol> {
protected:
    ScriptedPeer server{GetParam()};
};

TEST_P(SocketTest, EveryAnswerArrivesInTheNextRoundAndNotSooner) {
    server.onMessage = [](Peer& peer, const std::string& text) { peer.Send(text), peer.Send(text + "!"); };
    Socket socket(GetParam(), Loopback(server.Port()));
    EXPECT_THAT(Round(socket), ElementsAre("open"));
    // Lengths run from 0 to 99,500 bytes in steps of 500, which takes them through all three of
    // the length encodings that WebSocket frames use.
    for (int i = 0; i < 200; ++i) {
        const std::string text(i * 500, 'x');
        socket.Send(text);
        Network::Settle();
        // Both answers may have arrived by now, but the socket must not show them before the next
        // delivery.
        ASSERT_FALSE(socket.Poll());
        ASSERT_THAT(Round(socket), ElementsAre(text, text + "!"));
    }
}

TEST_P(SocketTest, WhatWasSentGoesOutBeforeEitherSideCloses) {
    {
        Socket socket(GetParam(), Loopback(server.Port()));
        Round(socket);
        EXPECT_EQ(Network::SocketCount(), 1);
        // The socket is destroyed right after this, before any round has run, so the text must
        // outlive the object that sent it.
        socket.Send("last words");
    }
    Network::Settle();
    EXPECT_THAT(server.received, ElementsAre("last words"));
    EXPECT_THAT(server.connections, IsEmpty());

    server.onOpen = [](Peer& peer, const std::string&) { peer.Send("bye"), peer.Close(); };
    Socket socket(GetParam(), Loopback(server.Port()));
    // All three events fall into one round, and the close must not overtake the message before it.
    EXPECT_THAT(Round(socket), ElementsAre("open", "bye", "close"));
    // The socket object is still in scope; a connection that has closed no longer counts.
    EXPECT_EQ(Network::SocketCount(), 0);
}

TEST_P(SocketTest, APeerThatSendsTooLongOrTooMuchIsDisconnected) {
    Socket tooLong(GetParam(), Loopback(server.Port()));
    Round(tooLong);
    // One byte above the limit. The expected round holds only the close, so no part of the message
    // reaches the reader.
    server.Newest().Send(std::string(kMaxMessageBytes + 1, 'x'));
    EXPECT_THAT(Round(tooLong), ElementsAre("close"));

    // Each message is tiny, so it is their number in one round that has to trip the limit.
    server.onOpen = [](Peer& peer, const std::string&) {
        for (int i = 0; i < 10000; ++i) peer.Send("x");
    };
    Socket tooMuch(GetParam(), Loopback(server.Port()));
    const auto events = Round(tooMuch);
    EXPECT_LT(events.size(), 10000u);
    EXPECT_EQ(events.back(), "close");
}

TEST_P(SocketTest, AListenerRefusesUntilItIsResumedAndCutsAndRefusesWhileSuspended) {
    // Port 0 lets the system choose a free port, which Port then reports.
    Listener listener(GetParam(), 0, [] { return std::make_shared<Conversation>(); });
    Socket early(GetParam(), Loopback(listener.Port()));
    EXPECT_THAT(Round(early), ElementsAre("close"));
    listener.Resume();
    Socket before(GetParam(), Loopback(listener.Port()));
    EXPECT_THAT(Round(before), ElementsAre("open"));
    listener.Suspend();
    Socket during(GetParam(), Loopback(listener.Port()));
    // This round also delivers to the other socket, whose close waits in its own queue until it is
    // polled on the next line.
    EXPECT_THAT(Round(before), ElementsAre("close"));
    EXPECT_THAT(Round(during), ElementsAre("close"));
    listener.Resume();
    Socket after(GetParam(), Loopback(listener.Port()));
    EXPECT_THAT(Round(after), ElementsAre("open"));
}

INSTANTIATE_TEST_SUITE_P(Protocols, SocketTest, testing::Values(Protocol::WebSocket, Protocol::Framed));

TEST(MessageJson, RefusesWhatCouldOverflowTheStackOrStallAFrame) {
    // The object is well formed once it is closed below; its 5001 members are the only reason to
    // refuse it.
    std::string wide = "{";
    for (int i = 0; i < 5000; ++i) wide += "\"" + std::to_string(i) + "\":0,";
    for (const std::string& bad :
         {std::string(200000, '[') + std::string(200000, ']'), wide + "\"\":0}", std::string("{\"a\":")}) {
        EXPECT_THROW(ParseJsonMessage(bad), MessageError);
    }
    // Binary messages must fail as text does, with an error that can be caught.
    EXPECT_THROW(ParsePackedMessage(std::string(500000, '\x91')), MessageError);
    EXPECT_THROW(ParsePackedMessage("\xDD\xFF\xFF\xFF\xFF"), MessageError);
}

TEST(WireMessage, HasTheDocumentedBytesAndKeepsTypesAndOrder) {
    const WireMessage small{WireKind::extension, "HI", "", {{"N", -1}}};
    // The bytes are written out because a round trip alone would not notice an encoder and a
    // decoder that changed together. The literal is split after some escapes because a hex escape
    // swallows every hex digit that follows, such as the "e" of "extension".
    EXPECT_EQ(small.Encode(),
              "\x84\xA4kind\xA9"
              "extension\xA3"
              "cmd\xA2HI\xA4room\xA0\xA6params\x81\xA1N\xFF");

    // The names are deliberately not in alphabetical order, so a container that sorts them would
    // break the comparison.
    const WireMessage full{
        WireKind::extension,
        "C",
        "R",
        {{"z", true}, {"a", "text"}, {"i", std::vector{1, -2}}, {"t", std::vector<std::string>{"x"}}}};
    EXPECT_EQ(WireMessage::Decode(full.Encode()), full);
    // Reading with the wrong type is an error and not a conversion: true is not taken for 1. A
    // missing name throws too.
    EXPECT_THROW(full.params.GetInt("z"), MessageError);
    EXPECT_THROW(full.params.GetTextArray("i"), MessageError);
    EXPECT_THROW(full.params.GetText("missing"), MessageError);

    // An empty list has no element that could show its type, yet it must still be readable as a
    // list of texts.
    const WireMessage empty{.params = {{"t", std::vector<std::string>()}}};
    EXPECT_THAT(WireMessage::Decode(empty.Encode()).params.GetTextArray("t"), IsEmpty());
}

TEST(GameServerClient, SetsUpUdpWithItsUserIdAndDropsAServerThatTalksNonsense) {
    const int udp = socket(AF_INET, SOCK_DGRAM, 0);
    // The port is left at zero, so the system picks one when the socket is bound; getsockname
    // writes it back into the same structure.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(udp, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(udp, reinterpret_cast<sockaddr*>(&address), &size);

    ScriptedPeer server(Protocol::Framed);
    server.onOpen = [](Peer& peer, const std::string&) {
        // The login and the nonsense are sent together, so the client has to finish the login
        // before it drops the server.
        peer.Send(WireMessage{.kind = WireKind::loggedIn, .params = {{"user", 7}}}.Encode());
        peer.Send("nonsense");
    };
    GameServerClient client;
    int losses = 0;
    // The listener passes no user id, so the client must have stored the one from the login
    // message before it calls the listener. The port is in network byte order and has to be
    // converted.
    client.SetEventListeners({.login = [&](int) { client.InitUdp("127.0.0.1", ntohs(address.sin_port)); },
                              .connectionLost = [&](const std::string&) { ++losses; }});
    client.Connect("127.0.0.1", server.Port());
    NextRound();
    client.ProcessEvents();
    ASSERT_EQ(losses, 1);
    EXPECT_FALSE(client.IsConnected());

    std::string datagram(256, '\0');
    // Cuts the buffer to the bytes received, since the padding is not part of the message.
    datagram.resize(recv(udp, datagram.data(), datagram.size(), 0));
    close(udp);
    EXPECT_EQ(WireMessage::Decode(datagram), (WireMessage{.kind = WireKind::udpInit, .params = {{"user", 7}}}));
}

}  // namespace
}  // namespace muster
