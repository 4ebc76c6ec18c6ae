#pragma once

// The day that the three daily video counters (flags, sieges, wheel) belong to: the date in "LastDateWatchedAds".
// Whatever pays a video, or writes that date, goes through here, so that a new day always starts its counters at 0,
// and the counters' day only ever moves on: a time site that answers a day behind it starts nothing again.

namespace muster {

class NetworkClock;

/// Zeroes all three counters if network time stands on a later day than the one they were counted on, and makes
/// today their day. Nothing while network time is unknown, or stands on their day or before it.
void ResetDailyVideos(NetworkClock& clock);

/// A video has paid: starts the counters again if the day has turned since they were counted, then stores the time
/// as the day of the last video, if network time is known and not behind the stored date. The caller raises its
/// counter after it, and flushes.
void RecordVideoWatched(NetworkClock& clock);

/// What a screen shows of a day's count: that counter's videos (`load` is one of its loaders) after the daily reset, so
/// that another day's count is never shown as today's. While network time is unknown, the count as stored.
int LoadWatchedToday(NetworkClock& clock, int (*load)());

}  // namespace muster
