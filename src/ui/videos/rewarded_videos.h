#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/signal.h"
#include "ui/panel_family.h"
#include "ui/videos/rewarded_ads_manager.h"

namespace muster {

/// The buttons that ask for a video.
enum class LastPressed_AdButton { Flags, Siege, Spinner };

/// Runs a rewarded video for a button, and takes its outcome back to that button's panel. It also keeps watch on the
/// day that the day's videos are counted on.
class RewardedVideos final : public PanelFamily {
public:
    RewardedVideos(Ui_Manager& ui, VideoAds& service);

    /// Raised once network time tells the day, each time the day turns, and whenever the time is lost: the counters
    /// have then been started again if they were another day's, and every screen that shows one reads it afresh.
    Signal<> dayTurned;

    void Init() override;

    /// Names who hears whether a video of that button was finished. The analytics event follows the call.
    void On(LastPressed_AdButton button, std::function<void(bool finished)> handler);

    void RewardedLogic(LastPressed_AdButton button);

    /// Whether network time tells the day that a video asked for now would count on. Without it every video button
    /// answers "No internet connection" and asks for the time again, whatever its stored count says: that count may be
    /// another day's, and `dayTurned` has the screens read it afresh once the time comes.
    bool KnowsTheDay();

    /// A press of a video button that the day allows `limit` videos of, counted by the loader `load` after they pay:
    /// shows the video if network time tells the day and today has one left, and otherwise answers as `KnowsTheDay`.
    void RequestDailyVideo(LastPressed_AdButton button, int (*load)(), int limit);

private:
    void RewardedCompleted(bool finished);
    Routine FollowTheDay();

    RewardedAds_Manager rewardedAds_Manager;
    LastPressed_AdButton lastPressed_AdButton = LastPressed_AdButton::Flags;
    std::map<LastPressed_AdButton, std::function<void(bool)>> handlers;
    /// The day of network time when the counters were last read for the screens; none while the time is unknown.
    std::optional<std::chrono::sys_days> countedDay;
};

}  // namespace muster
