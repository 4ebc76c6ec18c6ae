// The sieges panel's cool-down, and the dialog that ends or shortens it.

#include <fmt/core.h>

#include "online/internet_validator.h"
#include "progression/daily_videos.h"
#include "progression/siege_manager.h"
#include "state/player_prefs_saves.h"
#include "ui/sieges/siege_gui.h"
#include "ui/sieges/siege_panel.h"
#include "ui/ui_manager.h"
#include "ui/videos/rewarded_videos.h"

namespace muster {

// The inspect button and the cool-down take turns: exactly one of them is active after a call.
void SiegePanel::SetAttackOpen(bool open) {
    siege_Gui.inspect_Btn->SetActive(open);
    siege_Gui.attackInfoPanel->SetActive(!open);
}

void SiegePanel::SetAttackTimeText(std::chrono::seconds currentTime) {
    // The remainder keeps the hours between 0 and 23; 3725 seconds read as 01:02:05.
    const std::chrono::hh_mm_ss time(currentTime % std::chrono::days(1));
    siege_Gui.attackTime_Txt->text = fmt::format("Next Attack in {:02}:{:02}:{:02} ", time.hours().count(),
                                                 time.minutes().count(), time.seconds().count());
}

void SiegePanel::BindTimeSkip() {
    InitTimeButtonsTexts();
    OnClick(siege_Gui.skipAttackTime_Btn, [this] { OpenTimeSkip(); });
    OnClick(timeSkip_Gui.timeBuy_Btn, [this] { TimeBuy(); });
    // The click only requests the video. The reward comes from the handler below, and only when
    // the video was finished.
    OnClick(timeSkip_Gui.timeAdWatch_Btn, [this] {
        ui.videos->RequestDailyVideo(LastPressed_AdButton::Siege, PlayerPrefs_Saves::LoadAdsWatchedSieges,
                                     ui.siege_Manager->maxAds_Sieges);
    });
    OnClose(
        timeSkip_Gui.closeTimeSkip_Btn, WhichGuiIsOpen::TimeSkip_Gui, [this] { CloseTimeSkip(); }, PressSound::Click);
    ui.videos->On(LastPressed_AdButton::Siege, [this](bool finished) {
        if (finished) TimeAdReward();
    });
    // The videos are counted by the day, so the button has to be refreshed when a new day begins.
    ui.videos->dayTurned.Add([this] { SetSiegeAdButton(); });
}

void SiegePanel::InitTimeButtonsTexts() {
    timeSkip_Gui.timeBuy_Btn->amount->text = "Skip Completely";
    timeSkip_Gui.timeAdWatch_Btn->amount->text = fmt::format("Skip {}m", ui.siege_Manager->skipAdReward);
}

// The panel must be shown before the price is set, because SetTimeBuyPriceText does nothing while
// the dialog is hidden.
void SiegePanel::OpenTimeSkip() {
    timeSkip_Gui.SetPanel(true);
    SetSiegeAdButton();
    SetTimeBuyPriceText();
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::TimeSkip_Gui);
}

void SiegePanel::CloseTimeSkip() {
    timeSkip_Gui.SetPanel(false);
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Siege_Gui);
}

void SiegePanel::CloseTimeSkipOnReward() {
    // Without this test, a reward that arrives while the dialog is hidden would still declare
    // Siege_Gui the open screen.
    if (timeSkip_Gui.IsShown()) CloseTimeSkip();
}

void SiegePanel::SetSiegeAdButton() {
    InternetValidator& clock = *ui.internetValidator;
    const int watched = LoadWatchedToday(clock, PlayerPrefs_Saves::LoadAdsWatchedSieges);
    timeSkip_Gui.timeAdWatch_Btn->SetVideosLeft(watched, ui.siege_Manager->maxAds_Sieges, clock.HasGlobalTime(false));
}

void SiegePanel::SetTimeBuyPriceText() {
    if (timeSkip_Gui.IsShown()) timeSkip_Gui.timeBuy_Btn->SetPrice(ui.siege_Manager->GetSkipPrice());
}

void SiegePanel::TimeBuy() {
    // Payment comes first: when it fails, the dialog stays and the cool-down is untouched.
    if (!PayGems(ui.siege_Manager->GetSkipPrice())) return;
    CloseTimeSkipOnReward();
    ui.siege_Manager->SkipAttackTime();
}

// The button is refreshed last so that it shows the count just saved. Unlike TimeBuy, this takes
// off a number of minutes, not the whole wait.
void SiegePanel::TimeAdReward() {
    RecordVideoWatched(*ui.internetValidator);
    PlayerPrefs_Saves::SaveAdsWatchedSieges(PlayerPrefs_Saves::LoadAdsWatchedSieges() + 1);
    ui.siege_Manager->SkipAttackTimeMinutes();
    SetSiegeAdButton();
}

}  // namespace muster
