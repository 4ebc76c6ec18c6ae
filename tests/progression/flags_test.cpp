#include "progression/daily_videos.h"
#include "progression/level_manager.h"
#include "progression/progression_fixture.h"
#include "progression/progression_views.h"

namespace muster {
namespace {

using namespace std::chrono_literals;
using Saves = PlayerPrefs_Saves;

class Flags : public ProgressionFixture, public FlagsView {
protected:
    void SetFlagsInfo(float flags, float /*maxFlags*/) override { shownFlags = flags; }
    void SetFlagsTimeTextState(bool shown) override { isCounting = shown; }
    void SetFlagsTimeText(std::chrono::seconds currentTime) override { shownTime = currentTime; }

    static void Hold(int flags) { Saves::SaveLevelsFlags(flags - Saves::LoadLevelsFlags()); }

    /// A level manager as a new run of the game starts it. The runs before it stop.
    Level_Manager& NewRun() {
        if (lastRun) lastRun->Object().Destroy();
        Level_Manager& run = world.Root().CreateChild("Level_Manager").Add<Level_Manager>(content);
        lastRun = &run;
        run.view = this;
        run.timeValidator = &clock;
        return run;
    }

    Level_Manager* lastRun = nullptr;
    LevelContent content{.flags = {.flagRewardTime = 5}, .legend = {}, .levels = std::vector<LevelValues>(3)};
    Level_Manager& levels = NewRun();
    float shownFlags = 0;
    bool isCounting = false;
    std::chrono::seconds shownTime{};
};

TEST_F(Flags, ComeBackOneAtATimeUpToTheCap) {
    Hold(8);
    levels.SetCheckShouldAddFlag(false);
    EXPECT_EQ(shownTime, 300s);

    RunFor(world, 300.5f);
    EXPECT_EQ(shownFlags, 9);
    EXPECT_TRUE(isCounting);

    RunFor(world, 900);
    EXPECT_EQ(Saves::LoadLevelsFlags(), 10);
    EXPECT_FALSE(isCounting);
}

TEST_F(Flags, SpendingOneKeepsTheSecondsCounted) {
    Hold(5);
    levels.SetCheckShouldAddFlag(false);
    RunFor(world, 100.5f);
    Hold(4);
    levels.SetCheckShouldAddFlag(false);
    EXPECT_EQ(shownTime, 200s);

    world.NotifyPause(true);
    EXPECT_EQ(Saves::LoadFlagRunTime(), 100);
    EXPECT_EQ(Saves::LoadQuitTime(), clock.now);
}

TEST_F(Flags, TheCatchUpCountsClosedTimeAndTakesNoneAway) {
    const struct {
        int held;
        std::chrono::seconds closed;
        bool isTimeKnown;
        int flags;
        int runTime;
    } cases[] = {
        {1, 1000s, true, 4, 200},  {8, 1000s, true, 10, 0},       {13, 1000s, true, 13, 0},
        {3, -5000s, true, 3, 100}, {3, 4294967296s, true, 10, 0}, {3, 1000s, false, 3, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " flags, closed for " << c.closed.count());
        Hold(c.held);
        Saves::SaveFlagRunTime(100);
        Saves::SaveQuitTime(clock.now - c.closed);
        clock.isKnown = c.isTimeKnown;
        NewRun().SetCheckShouldAddFlagOnStart();
        EXPECT_EQ(Saves::LoadLevelsFlags(), c.flags);
        EXPECT_EQ(Saves::LoadFlagRunTime(), c.runTime);
    }
}

TEST_F(Flags, TheTimeAwayIsCreditedOnceARunWhicheverPassKnowsTheTimeFirst) {
    for (const bool isTimeKnownAtStart : {false, true}) {
        SCOPED_TRACE(isTimeKnownAtStart ? "time known at start-up" : "time fetched after start-up");
        Hold(0);
        Saves::SaveFlagRunTime(0);
        Saves::SaveQuitTime(clock.now - 1500s);
        Level_Manager& run = NewRun();
        clock.isKnown = isTimeKnownAtStart;
        run.SetCheckShouldAddFlagOnStart();
        run.SetCheckShouldAddFlag(false);
        clock.isKnown = true;
        run.SetCheckShouldAddFlagOnStart();
        run.SetCheckShouldAddFlag(false);
        EXPECT_EQ(Saves::LoadLevelsFlags(), 5);
        EXPECT_EQ(shownTime, 300s);

        // Another fetch lands later: the timer goes on from the seconds it had counted.
        RunFor(world, 20.5f);
        run.SetCheckShouldAddFlagOnStart();
        run.SetCheckShouldAddFlag(false);
        EXPECT_EQ(Saves::LoadLevelsFlags(), 5);
        EXPECT_EQ(shownTime, 280s);
    }
}

TEST_F(Flags, WhatTheTimerGaveBeforeTheTimeWasKnownIsNotGivenAgain) {
    Hold(0);
    Saves::SaveFlagRunTime(0);
    Saves::SaveQuitTime(clock.now - 1500s);
    clock.isKnown = false;
    levels.SetCheckShouldAddFlagOnStart();
    levels.SetCheckShouldAddFlag(false);
    RunFor(world, 400.5f);
    ASSERT_EQ(Saves::LoadLevelsFlags(), 1);
    // A pause stores the timer's seconds, though the quit time stays as it was.
    world.NotifyPause(true);
    world.NotifyPause(false);

    clock.isKnown = true;
    clock.now += 400s;
    levels.SetCheckShouldAddFlagOnStart();
    levels.SetCheckShouldAddFlag(false);
    EXPECT_EQ(Saves::LoadLevelsFlags(), 6);
    EXPECT_EQ(shownTime, 200s);
}

TEST_F(Flags, TheLastLevelStaysTheTargetOnceAllAreCompleted) {
    for (const int completed : {2, 3, 7}) {
        Saves::SaveLevelsCompleted(completed);
        EXPECT_EQ(levels.GetTargetLevel(), 2);
        EXPECT_EQ(levels.LevelsCompleted(), completed >= 3);
    }
}

TEST_F(Flags, VideoCountersAreResetOnlyOnAKnownOtherDay) {
    RecordVideoWatched(clock);
    Saves::SaveAdsWatchedLevels(3);
    clock.now += 11h;
    ResetDailyVideos(clock);
    EXPECT_EQ(Saves::LoadAdsWatchedLevels(), 3);

    clock.isKnown = false;
    RecordVideoWatched(clock);
    ResetDailyVideos(clock);
    EXPECT_EQ(Saves::LoadAdsWatchedLevels(), 3);
    EXPECT_NE(Saves::LoadLastDateWatchedAds(), kMinDate);

    clock.isKnown = true;
    clock.now += std::chrono::days(31);
    ResetDailyVideos(clock);
    EXPECT_EQ(Saves::LoadAdsWatchedLevels(), 0);
}

}  // namespace
}  // namespace muster
