#include "progression/daily_videos.h"

#include "engine/store/player_prefs.h"
#include "progression/network_clock.h"
#include "state/player_prefs_saves.h"

namespace muster {

void ResetDailyVideos(NetworkClock& clock) {
    if (!clock.HasGlobalTime(false) || SameDay(clock.GetTime(), PlayerPrefs_Saves::LoadLastDateWatchedAds())) return;
    PlayerPrefs_Saves::SaveAdsWatchedLevels(0);
    PlayerPrefs_Saves::SaveAdsWatchedSieges(0);
    PlayerPrefs_Saves::SaveAdsWatchedSpiner(0);
    PlayerPrefs::Save();
}

void RecordVideoWatched(NetworkClock& clock) {
    if (clock.HasGlobalTime(false)) PlayerPrefs_Saves::SaveLastDateWatchedAds(clock.GetTime());
}

}  // namespace muster
