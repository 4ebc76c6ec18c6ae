/*
 * Shows a rewarded video for the button last pressed and hands its outcome to the handler
 * registered for that button. A press stores its button before the video starts, and
 * RewardedCompleted finds the handler by that stored button. Beside this, a routine started in
 * Init compares the network day once a second and announces each change.
 */
#include "ui/videos/rewarded_videos.h"

#include "online/internet_validator.h"
#include "progression/daily_videos.h"
#include "ui/custom_events_manager.h"
#include "ui/ui_manager.h"

namespace muster {

RewardedVideos::RewardedVideos(Ui_Manager& ui, VideoAds& service)
    : PanelFamily(ui, SetUpStep::Overlays), rewardedAds_Manager(service) {}

void RewardedVideos::Init() {
    rewardedAds_Manager.eventRewarded.Add([this](bool finished) { RewardedCompleted(finished); });
    StartRoutine(FollowTheDay());
}

void RewardedVideos::On(LastPressed_AdButton button, std::function<void(bool)> handler) {
    handlers[button] = std::move(handler);
}

void RewardedVideos::RewardedLogic(LastPressed_AdButton button) {
    lastPressed_AdButton = button;
    rewardedAds_Manager.ShowRewardedVideo();
}

bool RewardedVideos::KnowsTheDay() {
    if (ui.internetValidator->HasGlobalTime(true)) return true;
    ui.ShowInfo("No internet connection");
    return false;
}

void RewardedVideos::RequestDailyVideo(LastPressed_AdButton button, int (*load)(), int limit) {
    // KnowsTheDay runs first, so without network time no count is loaded. With a limit of 3,
    // counts of 0 to 2 show the video.
    if (KnowsTheDay() && LoadWatchedToday(*ui.internetValidator, load) < limit) RewardedLogic(button);
}

void RewardedVideos::RewardedCompleted(bool finished) {
    // at throws for a button without a handler, so On must come first.
    handlers.at(lastPressed_AdButton)(finished);
    if (!finished) return;
    switch (lastPressed_AdButton) {
        case LastPressed_AdButton::Flags: return ui.customEventsManager->Send_PlayedAd_Flags();
        case LastPressed_AdButton::Siege: return ui.customEventsManager->Send_PlayedAd_Sieges();
        case LastPressed_AdButton::Spinner: return ui.customEventsManager->Send_PlayedAd_Spinner();
    }
}

Routine RewardedVideos::FollowTheDay() {
    InternetValidator& clock = *ui.internetValidator;
    for (;;) {
        co_await Seconds(1);
        std::optional<std::chrono::sys_days> today;
        if (clock.HasGlobalTime(false)) today = std::chrono::floor<std::chrono::days>(clock.GetTime());
        // Both are empty while the time is unknown, so losing it counts as one change.
        if (today == countedDay) continue;
        countedDay = today;
        ResetDailyVideos(clock);
        dayTurned();
    }
}

}  // namespace muster
