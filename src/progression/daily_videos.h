#pragma once

// The day that the three daily video counters (flags, sieges, wheel) belong to: the date in "LastDateWatchedAds".

namespace muster {

class NetworkClock;

/// Zeroes all three counters if they were counted on another day, and makes today their day. Nothing while network
/// time is unknown.
void ResetDailyVideos(NetworkClock& clock);

/// Stores today as the day of the last video, if network time is known. The caller flushes.
void RecordVideoWatched(NetworkClock& clock);

}  // namespace muster
