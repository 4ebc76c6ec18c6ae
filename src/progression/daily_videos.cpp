#include "progression/daily_videos.h"

#include "engine/store/player_prefs.h"
#include "progression/network_clock.h"
#include "state/player_prefs_saves.h"

namespace muster {

namespace {

/// Whether network time tells a later calendar day than the counters' own. A time site that answers a day early tells
/// an earlier one: the counts made on the stored day stay that day's, and the right day gives its videos once.
bool IsAfterTheCountedDay(NetworkClock& clock) {
    using std::chrono::days;
    return clock.HasGlobalTime(false) && std::chrono::floor<days>(clock.GetTime()) >
                                             std::chrono::floor<days>(PlayerPrefs_Saves::LoadLastDateWatchedAds());
}

}  // namespace

void ResetDailyVideos(NetworkClock& clock) {
    if (!IsAfterTheCountedDay(clock)) return;
    PlayerPrefs_Saves::SaveAdsWatchedLevels(0);
    PlayerPrefs_Saves::SaveAdsWatchedSieges(0);
    PlayerPrefs_Saves::SaveAdsWatchedSpiner(0);
    // From now on they count today's videos. Were the day left behind, a video asked for today and not watched to
    // the end would leave the counters to be zeroed again, and the day's limit could be passed.
    PlayerPrefs_Saves::SaveLastDateWatchedAds(clock.GetTime());
    PlayerPrefs::Save();
}

void RecordVideoWatched(NetworkClock& clock) {
    if (!clock.HasGlobalTime(false)) return;
    // A video asked for before midnight may pay after it: its day's counters must not run on into the new day.
    ResetDailyVideos(clock);
    if (clock.GetTime() > PlayerPrefs_Saves::LoadLastDateWatchedAds())
        PlayerPrefs_Saves::SaveLastDateWatchedAds(clock.GetTime());
}

int LoadWatchedToday(NetworkClock& clock, int (*load)()) {
    ResetDailyVideos(clock);
    return load();
}

}  // namespace muster
