/*
 * Runs the game against a scripted site on the local machine and checks the clock that is set from
 * its Date header. The fixture points the `time_url` override at the site, which answers each
 * request with what `header` holds at that moment, so a test assigns `header` before the fetch it
 * is meant for.
 */
#include "app/main_scene.h"
#include "online/internet_validator.h"
#include "support/game_fixture.h"
#include "support/scripted_peer.h"

namespace muster {
namespace {

using std::chrono::seconds;

class NetworkTime : public GameFixture {
protected:
    NetworkTime() {
        options.launch.overrides = {"time_url=http://127.0.0.1:" + std::to_string(site.Port())};
        site.onOpen = [this](Peer& peer, const std::string&) {
            peer.Send("HTTP/1.1 200 OK\r\nDate: " + header + "\r\n\r\n");
        };
    }

    InternetValidator& Clock() { return *Scene().internetValidator; }

    std::string header = "not a date";
    const DateTime sent = *ParseDate("1994-11-15T08:12:31Z");
    ScriptedPeer site{Protocol::Http};
};

TEST_F(NetworkTime, IsFetchedOnDemandAndThenCountsOneSecondASecondWhileTheGameRuns) {
    LaunchToCamp();
    EXPECT_FALSE(Clock().HasGlobalTime(false));
    EXPECT_EQ(Clock().GetTime(), kMinDate);
    Play("wait 1");
    EXPECT_EQ(site.targets.size(), 1u) << "only the fetch at the start";

    header = "Tue, 15 Nov 1994 08:12:31 GMT";
    // The first call starts a fetch but still returns false; the second finds it under way and
    // adds no request.
    EXPECT_FALSE(Clock().HasGlobalTime(true));
    EXPECT_FALSE(Clock().HasGlobalTime(true));
    Play("wait 3.5");
    EXPECT_EQ(site.targets.size(), 2u);
    EXPECT_EQ(Clock().GetTime(), sent + seconds(3));
    EXPECT_EQ(Play("saved QuitTime"), FormatDate(sent));

    header = "Tue, 15 Nov 1994 09:12:31 GMT";
    Clock().RunAsyncInitialize();
    Play("wait 2.5\n pause\n wait 30\n resume\n wait 1");
    // Play of 2.5 s and 1 s gives three whole seconds on top of the new hour, 3600 + 3. The 30 s
    // of pause do not count.
    EXPECT_EQ(Clock().GetTime(), sent + seconds(3603));
    EXPECT_EQ(Play("saved LastDayReset"), FormatDate(sent)) << "a date that is set stays";
}

TEST_F(NetworkTime, APauseDropsTheFetchUnderWay) {
    LaunchToCamp();
    header = "Tue, 15 Nov 1994 08:12:31 GMT";
    Clock().RunAsyncInitialize();
    Play("pause\n wait 1\n resume\n wait 1");
    // The dropped fetch set no time, so this call has to start the one waited for below.
    EXPECT_FALSE(Clock().HasGlobalTime(true));
    Play("wait 1.5");
    EXPECT_EQ(Clock().GetTime(), sent + seconds(1));
}

}  // namespace
}  // namespace muster
