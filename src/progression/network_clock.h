#pragma once

#include "engine/core/date_time.h"

namespace muster {

/// The only clock that flags, cool-downs and daily limits trust: the device's own date is never read.
class NetworkClock {
public:
    /// Whether network time is known. While it is not, `retry` starts a new fetch.
    virtual bool HasGlobalTime(bool retry) = 0;

    /// The network time; meaningful only while it is known.
    virtual DateTime GetTime() const = 0;

protected:
    ~NetworkClock() = default;
};

}  // namespace muster
