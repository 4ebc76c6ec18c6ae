#include <fmt/core.h>

#include "online/internet_validator.h"
#include "support/game_fixture.h"

namespace muster {
namespace {

class DailyVideos : public GameFixture {
protected:
    DailyVideos() { options.now = *ParseDate("2030-01-01T23:59:00Z"); }

    /// Loses network time the way a late fetch that fails loses it, as the arenas' fetch does when a panel has
    /// fetched the time before them.
    void LoseTheTime() {
        Play("service time down");
        Scene().internetValidator->RunAsyncInitialize();
        Play("wait 1");
        ASSERT_FALSE(Scene().internetValidator->HasGlobalTime(false));
    }
};

struct VideoButton {
    const char* counter;
    int limit;
    const char* opening;
    const char* button;
};

// Each shop is open with the day's videos all used when the time is lost, and midnight passes without it.
TEST_F(DailyVideos, AFullCountAsksForTheTimeAndThenShowsTheNewDay) {
    const VideoButton buttons[] = {
        {"AdsWatchedLevels", 5, "tap camp_Gui.levels_Btn\n tap levels_Gui.flags_Btn", "flagsShop_Gui.flagsAdWatch_Btn"},
        {"AdsWatchedSieges", 4, "tap camp_Gui.siege_Btn\n tap siege_Gui.skipAttackTime_Btn",
         "timeSkip_Gui.timeAdWatch_Btn"},
    };
    for (const VideoButton& b : buttons) {
        SCOPED_TRACE(b.counter);
        Play(fmt::format(R"(preset LevelsCompleted 5
                            preset {} {}
                            preset LastDateWatchedAds 2030-01-01T10:00:00Z
                            preset SiegesAttackTime 2030-01-01T23:58:00Z)",
                         b.counter, b.limit));
        LaunchToCamp();
        Play(fmt::format("place Knight 0 0\n {}\n wait 1", b.opening));
        const std::string terms = fmt::format("text {}.terms", b.button);
        const std::string pressable = fmt::format("pressable {}", b.button);
        EXPECT_EQ(Play(terms), "Remaining Today: 0");
        EXPECT_EQ(Play(pressable), false);

        LoseTheTime();
        Play("wait 60");
        EXPECT_EQ(Play(terms), "Remaining Today: 0") << "the count as stored, which may be the day before's";
        EXPECT_EQ(Play(pressable), true);
        Play(fmt::format("service time up\n events\n tap {}", b.button));
        EXPECT_EQ(Play("text info_Gui.info_Txt"), "No internet connection");
        EXPECT_EQ(Play("events")["analytics"], Json::array());
        EXPECT_EQ(Play(fmt::format("saved {}", b.counter)), b.limit);

        Play("wait 2");
        EXPECT_EQ(Play(terms), fmt::format("Remaining Today: {}", b.limit));
        EXPECT_EQ(Play(fmt::format("saved {}", b.counter)), 0);
        EXPECT_EQ(Play(pressable), true);
        EndSession();
    }
}

// A press without the time shows no video even where the stored count has some left: the video would count on a day
// that nothing can tell.
TEST_F(DailyVideos, NoVideoShowsWithoutTheTime) {
    Play("preset LevelsCompleted 5\n preset AdsWatchedLevels 1\n preset LastDateWatchedAds 2030-01-01T10:00:00Z");
    LaunchToCamp();
    Play("place Knight 0 0\n tap camp_Gui.levels_Btn\n tap levels_Gui.flags_Btn\n wait 1");
    LoseTheTime();
    EXPECT_EQ(Play("text flagsShop_Gui.flagsAdWatch_Btn.terms"), "Remaining Today: 4");
    Play("tap flagsShop_Gui.flagsAdWatch_Btn");
    EXPECT_EQ(Play("text info_Gui.info_Txt"), "No internet connection");
    EXPECT_EQ(Play("pressable video.skip_Btn"), false);
    EXPECT_EQ(Play("state"), "FlagsShop_Gui");
}

}  // namespace
}  // namespace muster
