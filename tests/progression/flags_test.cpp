/*
 * Checks how flags are earned back with time, how the target level is chosen and when the daily
 * video counters return to zero. Time has two sources that move apart from each other: RunFor runs
 * the world's frames, which drive the flag timer, and `clock.now` is the network time, so a test
 * of play with a known time moves both. A run starts with SetCheckShouldAddFlagOnStart, which
 * credits the time away, and then SetCheckShouldAddFlag, which sets the countdown going. Results
 * are read from the saves and from what the fixture was told as the view.
 */
#include <optional>
#include <vector>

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

    // SaveLevelsFlags takes a change and not a total, so going from 8 flags to 5 passes -3.
    static void Hold(int flags) { Saves::SaveLevelsFlags(flags - Saves::LoadLevelsFlags()); }

    /// A level manager as a new run of the game starts it. The runs before it stop.
    Level_Manager& NewRun() {
        if (lastRun) {
            lastRun->Object().Destroy();
            // Lets the old manager go before the new one is made; a frame of zero length adds no
            // time to a timer.
            world.Frame(0);
        }
        Level_Manager& run = world.Root().CreateChild("Level_Manager").Add<Level_Manager>(content);
        lastRun = &run;
        run.view = this;
        run.timeValidator = &clock;
        return run;
    }

    // Must stay above `levels`, as must `content`: the initializer of `levels` calls NewRun, which
    // reads both.
    Level_Manager* lastRun = nullptr;
    // A flag takes 5 minutes, which are the 300 s that the tests count in. Three levels make 2 the
    // last index.
    LevelContent content{.flags = {.flagRewardTime = 5}, .legend = {}, .levels = std::vector<LevelValues>(3)};
    // The first run. The next NewRun destroys it, so a test that calls NewRun must go on with the
    // reference it returns.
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

    // With the time above this is 1200 s, enough for four flags, but the count stops at 10 and the
    // countdown is hidden.
    RunFor(world, 900);
    EXPECT_EQ(Saves::LoadLevelsFlags(), 10);
    EXPECT_FALSE(isCounting);
}

TEST_F(Flags, SpendingOneKeepsTheSecondsCounted) {
    Hold(5);
    levels.SetCheckShouldAddFlag(false);
    RunFor(world, 100.5f);
    clock.now += 100s;
    Hold(4);
    levels.SetCheckShouldAddFlag(false);
    // 100 s were counted before the flag was spent, so 200 of the 300 remain.
    EXPECT_EQ(shownTime, 200s);

    world.NotifyPause(true);
    EXPECT_EQ(Saves::LoadFlagRunTime(), 100);
    EXPECT_EQ(Saves::LoadQuitTime(), clock.now);
}

TEST_F(Flags, TheCatchUpCountsClosedTimeAndTakesNoneAway) {
    // The timer starts each case at 100 s. With 1000 s closed that makes 1100, so three flags and
    // 200 s over. A count of 13, already above the cap, is not cut down, and a quit time in the
    // future earns nothing. The huge value is 2^32, which would turn into 0 if cut to 32 bits.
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
        // 1500 s away are exactly five flags, which leaves a full 300 s on the countdown. Paying
        // in both passes would give ten.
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
    // RunFor does not move the manual clock, so the 400 s played are added here.
    clock.now += 400s;
    levels.SetCheckShouldAddFlagOnStart();
    levels.SetCheckShouldAddFlag(false);
    // 1500 s away and 400 s of play make 1900, so six flags and 100 s over. The flag that the
    // timer gave is one of the six.
    EXPECT_EQ(Saves::LoadLevelsFlags(), 6);
    EXPECT_EQ(shownTime, 200s);
}

/// How a run of the game goes: whether network time is known at its start, what happens half-way through its play,
/// and how it ends.
struct RunShape {
    enum class Midway { Nothing, TimeArrives, TimeIsLost };
    // Quit sends the quit notice, KilledWhilePaused ends on a pause notice, and Killed sends
    // neither, so the run gets no last chance to save.
    enum class End { Quit, KilledWhilePaused, Killed };

    bool isTimeKnown;
    std::chrono::seconds played;
    Midway midway = Midway::Nothing;
    End end = End::Quit;
    // How long the game stays shut before the next run starts.
    std::chrono::seconds closedAfter = 0s;
};

TEST_F(Flags, EveryMinuteSinceTheQuitIsPaidOnceHoweverThePlayIsSplitIntoRuns) {
    using Midway = RunShape::Midway;
    using End = RunShape::End;
    // The times of a case must add up to less than 3000 s, since the cap of 10 flags would
    // otherwise break the sums checked at the end.
    const struct {
        const char* name;
        std::vector<RunShape> runs;
    } cases[] = {
        {"a run without the time", {{false, 1500s}}},
        {"two runs without it and a night", {{false, 400s}, {false, 700s, Midway::Nothing, End::Quit, 600s}}},
        {"the time lost half-way", {{true, 1000s, Midway::TimeIsLost}}},
        {"the time come half-way, then a run without it", {{false, 800s, Midway::TimeArrives}, {false, 500s}}},
        {"killed in the background without the time", {{false, 700s, Midway::Nothing, End::KilledWhilePaused}}},
        {"killed with the time, after the timer gave flags", {{true, 700s, Midway::Nothing, End::Killed, 200s}}},
        {"killed without the time, then a run without it",
         {{false, 650s, Midway::Nothing, End::Killed, 100s}, {false, 400s, Midway::TimeIsLost}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(0);
        Saves::SaveFlagRunTime(0);
        Saves::SaveQuitTime(clock.now);
        std::chrono::seconds passed = 0s;
        for (const RunShape& shape : c.runs) {
            Level_Manager& run = NewRun();
            clock.isKnown = shape.isTimeKnown;
            run.SetCheckShouldAddFlagOnStart();
            run.SetCheckShouldAddFlag(false);
            for (const bool isSecondHalf : {false, true}) {
                // The second half takes what the division dropped, so an odd number of seconds is
                // still played in full.
                const std::chrono::seconds half = isSecondHalf ? shape.played - shape.played / 2 : shape.played / 2;
                RunFor(world, static_cast<float>(half.count()));
                clock.now += half;
                if (isSecondHalf) break;
                // `Nothing` leaves the clock as it was. When the time arrives, both passes run
                // again below, as after a late fetch.
                clock.isKnown =
                    shape.midway == Midway::TimeArrives || (clock.isKnown && shape.midway != Midway::TimeIsLost);
                if (shape.midway != Midway::TimeArrives) continue;
                run.SetCheckShouldAddFlagOnStart();
                run.SetCheckShouldAddFlag(false);
            }
            if (shape.end == End::Quit) world.NotifyQuit();
            if (shape.end == End::KilledWhilePaused) world.NotifyPause(true);
            clock.now += shape.closedAfter;
            passed += shape.played + shape.closedAfter;
        }
        // A run that knows the time counts what the runs before it left unpaid, and no more.
        clock.isKnown = true;
        NewRun().SetCheckShouldAddFlagOnStart();
        lastRun->SetCheckShouldAddFlag(false);
        // For the second case, 400 + 700 + 600 = 1700 s: five flags, 200 s over and 100 s left to
        // show.
        EXPECT_EQ(Saves::LoadLevelsFlags(), passed / 300s);
        EXPECT_EQ(shownTime, 300s - passed % 300s);
    }
}

TEST_F(Flags, TimeAtTheCapIsPaidAlikeWhenTheTimeComesLate) {
    for (const bool isTimeKnownAtStart : {true, false}) {
        SCOPED_TRACE(isTimeKnownAtStart ? "time known at start-up" : "time fetched after the cap");
        Hold(9);
        Saves::SaveFlagRunTime(0);
        Saves::SaveQuitTime(clock.now);
        Level_Manager& run = NewRun();
        clock.isKnown = isTimeKnownAtStart;
        run.SetCheckShouldAddFlagOnStart();
        run.SetCheckShouldAddFlag(false);
        // The first 300 s bring the tenth flag; the 600 s after that pass at the cap and must earn
        // nothing.
        RunFor(world, 900);
        clock.now += 900s;
        ASSERT_EQ(Saves::LoadLevelsFlags(), 10);
        Hold(9);
        run.SetCheckShouldAddFlag(false);
        RunFor(world, 100);
        clock.now += 100s;

        clock.isKnown = true;
        run.SetCheckShouldAddFlagOnStart();
        run.SetCheckShouldAddFlag(false);
        // The quit time is 1000 s back, enough for three flags, yet the late credit must leave out
        // the time at the cap and the flag already given. What remains is the 100 s since the flag
        // was spent.
        EXPECT_EQ(Saves::LoadLevelsFlags(), 9);
        EXPECT_EQ(shownTime, 200s);
    }
}

TEST_F(Flags, AQuitTimeMovesOnByThePlayAndNeverBackBehindATimeAlreadyPaid) {
    const DateTime noon = clock.now;
    // Adding the play to this date would leave the range of dates, so it has to stay as it is.
    const DateTime last = *ParseDate("9999-12-31T23:59:59Z");
    const struct {
        const char* name;
        DateTime quitTime;
        // How far the site's time is from noon; no value means the time is not known.
        std::optional<std::chrono::seconds> siteOffset;
        DateTime storedAfter;
    } cases[] = {
        {"without the time", noon, std::nullopt, noon + 600s},
        {"a site an hour behind", noon, -1h, noon + 600s},
        {"a site an hour ahead", noon, 1h, noon + 1h + 600s},
        {"never set, without the time", kMinDate, std::nullopt, kMinDate},
        {"the last date there is", last, std::nullopt, last},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(0);
        Saves::SaveFlagRunTime(0);
        Saves::SaveQuitTime(c.quitTime);
        clock.now = noon + c.siteOffset.value_or(0s);
        clock.isKnown = c.siteOffset.has_value();
        Level_Manager& run = NewRun();
        run.SetCheckShouldAddFlagOnStart();
        run.SetCheckShouldAddFlag(false);
        RunFor(world, 600);
        clock.now += 600s;
        world.NotifyQuit();
        EXPECT_EQ(Saves::LoadQuitTime(), c.storedAfter);
        // 600 s of play make two flags. With the site an hour ahead, that hour counts as time away
        // and is worth twelve, so the count stops at the cap.
        EXPECT_EQ(Saves::LoadLevelsFlags(), c.siteOffset == 1h ? 10 : 2);
    }
}

TEST_F(Flags, TheLastLevelStaysTheTargetOnceAllAreCompleted) {
    // With 2 completed, the last level is still open. 3 completes them all, and 7 is more than the
    // content has; the target index stays 2.
    for (const int completed : {2, 3, 7}) {
        Saves::SaveLevelsCompleted(completed);
        EXPECT_EQ(levels.GetTargetLevel(), 2);
        EXPECT_EQ(levels.LevelsCompleted(), completed >= 3);
    }
}

TEST_F(Flags, VideoCountersAreResetOnlyOnAKnownOtherDay) {
    RecordVideoWatched(clock);
    // Set after the video is recorded, because recording on a new day zeroes the counters.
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
    // From 1 January to 1 February: the day of the month is the same, so the whole date has to be
    // compared.
    clock.now += std::chrono::days(31);
    ResetDailyVideos(clock);
    EXPECT_EQ(Saves::LoadAdsWatchedLevels(), 0);
}

TEST_F(Flags, TheVideoCountersDayNeverMovesBack) {
    const DateTime counted = *ParseDate("2030-01-02T12:00:00Z");
    Saves::SaveLastDateWatchedAds(counted);
    Saves::SaveAdsWatchedSieges(2);
    // A time site a day early.
    ResetDailyVideos(clock);
    RecordVideoWatched(clock);
    EXPECT_EQ(Saves::LoadAdsWatchedSieges(), 2);
    EXPECT_EQ(Saves::LoadLastDateWatchedAds(), counted);

    // An earlier hour of the same day does not move the stored time back, while a later one moves
    // it on without a reset.
    clock.now = counted - 1h;
    RecordVideoWatched(clock);
    EXPECT_EQ(Saves::LoadLastDateWatchedAds(), counted);
    clock.now = counted + 1h;
    RecordVideoWatched(clock);
    EXPECT_EQ(Saves::LoadAdsWatchedSieges(), 2);
    EXPECT_EQ(Saves::LoadLastDateWatchedAds(), clock.now);

    // 13:00 becomes 01:00 on the next day. Recording alone then resets the counters, with no call
    // to ResetDailyVideos.
    clock.now += 12h;
    RecordVideoWatched(clock);
    EXPECT_EQ(Saves::LoadAdsWatchedSieges(), 0);
    EXPECT_EQ(Saves::LoadLastDateWatchedAds(), clock.now);
}

}  // namespace
}  // namespace muster
