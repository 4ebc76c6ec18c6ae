#pragma once

#include "engine/core/signal.h"
#include "engine/services/video_ads.h"

namespace muster {

/// Shows rewarded videos through the advertising service, and says whether each was watched to its end.
class RewardedAds_Manager {
public:
    explicit RewardedAds_Manager(VideoAds& service) : service(service) {}

    using RewardedEvent_Rewarded = Signal<bool /*finished*/>;

    /// Raised once for each video shown.
    RewardedEvent_Rewarded eventRewarded;

    void ShowRewardedVideo() {
        service.Show("rewardedVideo", [this](ShowResult result) { HandleShowResult_Rewarded(result); });
    }

private:
    void HandleShowResult_Rewarded(ShowResult result) const { eventRewarded(result == ShowResult::Finished); }

    VideoAds& service;
};

}  // namespace muster
