#pragma once

// The day that the three daily video counters (flags, sieges, wheel) belong to.

namespace muster {

class NetworkClock;

/// Zeroes all three counters if the last video was watched on another day. Nothing while network time is unknown.
void ResetDailyVideos(NetworkClock& clock);

/// Stores today as the day of the last video, if network time is known. The caller flushes.
void RecordVideoWatched(NetworkClock& clock);

}  // namespace muster
