#pragma once

#include <optional>
#include <string>

#include "engine/net/http.h"
#include "engine/scene/component.h"
#include "progression/network_clock.h"

namespace muster {

class Level_Manager;
class Siege_Manager;

/// Keeps network time: the "date" header of a response from the site `time_url`, plus the seconds of game time since.
/// The request runs on the network thread and never stalls a frame.
class InternetValidator : public Component, public NetworkClock {
public:
    /// Their timers are restarted when the time arrives.
    Siege_Manager* siegeManager = nullptr;
    Level_Manager* level_Manager = nullptr;

    /// Starts a fetch unless one is under way.
    void RunAsyncInitialize();

    bool HasGlobalTime(bool retry) override;
    /// The minimum date until a fetch has succeeded.
    DateTime GetTime() const override { return globalTime + std::chrono::seconds(secPassed); }

    /// The address that a name registration reports. The device does not know its own, so it is empty.
    std::string GetIP() const { return ""; }

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { fetch.reset(); }

private:
    void TakeTime(DateTime time);
    void StoreFirstDates() const;
    Routine CountTime();

    std::optional<HttpHeaderRequest> fetch;
    DateTime globalTime = kMinDate;
    int secPassed = 0;
    bool hasGlobalTime = false;
    RoutineHandle count;
};

}  // namespace muster
