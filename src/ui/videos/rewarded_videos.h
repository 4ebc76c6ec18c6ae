#pragma once

#include <functional>
#include <map>

#include "ui/panel_family.h"
#include "ui/videos/rewarded_ads_manager.h"

namespace muster {

/// The buttons that ask for a video.
enum class LastPressed_AdButton { Flags, Siege, Spinner };

/// Runs a rewarded video for a button, and takes its outcome back to that button's panel.
class RewardedVideos final : public PanelFamily {
public:
    RewardedVideos(Ui_Manager& ui, VideoAds& service);

    void Init() override;

    /// Names who hears whether a video of that button was finished. The analytics event follows the call.
    void On(LastPressed_AdButton button, std::function<void(bool finished)> handler);

    void RewardedLogic(LastPressed_AdButton button);

private:
    void RewardedCompleted(bool finished);

    RewardedAds_Manager rewardedAds_Manager;
    LastPressed_AdButton lastPressed_AdButton = LastPressed_AdButton::Flags;
    std::map<LastPressed_AdButton, std::function<void(bool)>> handlers;
};

}  // namespace muster
