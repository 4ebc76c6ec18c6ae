// The extras screen's two wheels: one spun for a video, a few times a day, and one for gems.

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/store/player_prefs.h"
#include "progression/daily_videos.h"
#include "progression/network_clock.h"
#include "state/player_prefs_saves.h"
#include "ui/camp/profile_texts.h"
#include "ui/extras/extras_gui.h"
#include "ui/extras/extras_panel.h"
#include "ui/kit/general_gui.h"
#include "ui/rewards/rewards_panel.h"
#include "ui/ui_manager.h"
#include "ui/videos/rewarded_videos.h"

namespace muster {
namespace {

using namespace std::chrono_literals;

constexpr Color kUnaffordable{1, 0, 0, 0.9f};
constexpr Color kAffordable = theme::kCream.WithAlpha(0.8f);

/// A slot's prize, in the chest tier of the present trophies.
Reward GetSpinnerRewardsBasedOnIndex(const WheelSlots& slots, int index) {
    Reward prize = slots.at(index).spinReward;
    prize.rewardTier = Ui_Manager::GetChestTierBasedOnCurrentTrophies();
    return prize;
}

}  // namespace

void ExtrasPanel::SetSpinnerRewards() {
    extras_Gui.videoWheel->ShowPrizes(content.SpinnerRewards);
}

void ExtrasPanel::SetSpinnerSuperRewards() {
    extras_Gui.gemWheel->ShowPrizes(content.SpinnerSuperRewards);
}

void ExtrasPanel::BindWheels() {
    ui.spinerManager->view = this;
    ui.spinerManager->spiner = extras_Gui.gemWheel->face;
    ui.spinerManager->spiner_ad = extras_Gui.videoWheel->face;

    ui.profile->gemsShown.Add([this] { SetSpinnerSuperPriceText(); });
    ui.videos->On(LastPressed_AdButton::Spinner, [this](bool finished) { OnVideoEnded(finished); });
    // The wheel's label and both marks of its spins, shown or not, keep to the day as it turns.
    ui.videos->dayTurned.Add([this] { SetSpinnerText(); });
    OnClick(extras_Gui.spinBuy_Btn, [this] { SpinnerLogic(false); });
    OnClick(extras_Gui.spinAdWatch_Btn, [this] { SpinnerLogic(true); });
}

int ExtrasPanel::VideoSpinsLeft() const {
    return content.spinFreeTimes - LoadWatchedToday(clock, PlayerPrefs_Saves::LoadAdsWatchedSpiner);
}

void ExtrasPanel::SetSpinnerText() {
    const int left = VideoSpinsLeft();
    extras_Gui.spinAdWatch_Btn->sprite = left > 0 ? general_Gui.ads : general_Gui.ads_disabled;
    SetExtrasIndicator();
    countDown.Stop();
    const bool knowsTheDay = clock.HasGlobalTime(false);
    // Without network time there is no telling when the next day begins, or whether it has: the label comes back to
    // it when the time does.
    if (left > 0 || !knowsTheDay) {
        extras_Gui.spinRemainingAds_Txt->text = fmt::format("Remaining Today: {}", std::max(left, 0));
        return;
    }
    const DateTime nextDay = std::chrono::floor<std::chrono::days>(PlayerPrefs_Saves::LoadLastDateWatchedAds()) + 24h;
    countDown = StartRoutine(SetSpinnerText_CR(nextDay - clock.GetTime()));
}

Routine ExtrasPanel::SetSpinnerText_CR(std::chrono::seconds remaining) {
    for (; remaining > 0s; remaining -= 1s) {
        const std::chrono::hh_mm_ss time(remaining % 24h);
        extras_Gui.spinRemainingAds_Txt->text = fmt::format("Next in: {}:{:02}:{:02}", time.hours().count(),
                                                            time.minutes().count(), time.seconds().count());
        co_await Seconds(1);
    }
    SetSpinnerText();
}

void ExtrasPanel::SetSpinnerSuperPriceText() {
    Label& price = *extras_Gui.spinBuy_Btn->price;
    price.SetNumber(content.spinSuperPrice);
    price.color = PlayerPrefs_Saves::LoadGems() < content.spinSuperPrice ? kUnaffordable : kAffordable;
}

void ExtrasPanel::SpinnerLogic(bool isAd) {
    if (isAd) {
        // A spin is counted on the day that it is asked for, which only network time can tell: until it does, the
        // stored count may be another day's.
        if (!ui.videos->KnowsTheDay() || VideoSpinsLeft() <= 0) return;
        spinDay = PlayerPrefs_Saves::LoadLastDateWatchedAds();
        PlayerPrefs_Saves::SaveAdsWatchedSpiner(PlayerPrefs_Saves::LoadAdsWatchedSpiner() + 1);
        PlayerPrefs::Save();
        SetSpinnerText();
        SetSpinning(true);
        return ui.videos->RewardedLogic(LastPressed_AdButton::Spinner);
    }
    if (PlayerPrefs_Saves::LoadGems() < content.spinSuperPrice) return ui.ShowInfo("Need more gems!", "Gems");
    PlayerPrefs_Saves::SaveGems(-content.spinSuperPrice);
    PlayerPrefs::Save();
    ui.profile->SetGemsTexts();
    SetSpinning(true);
    TurnWheel(false);
}

void ExtrasPanel::SetSpinning(bool spinning) {
    extras_Gui.thisCanvasGroup->blocksRaycasts = !spinning;
    ui.SetWhichGuiIsOpen(spinning ? WhichGuiIsOpen::Between : WhichGuiIsOpen::Extras_Gui);
}

void ExtrasPanel::OnVideoEnded(bool finished) {
    if (!finished) return SetSpinning(false);
    // Where the day turned while the video played, the counters started again and the spin is the new day's.
    RecordVideoWatched(clock);
    if (!SameDay(PlayerPrefs_Saves::LoadLastDateWatchedAds(), spinDay))
        PlayerPrefs_Saves::SaveAdsWatchedSpiner(PlayerPrefs_Saves::LoadAdsWatchedSpiner() + 1);
    PlayerPrefs::Save();
    SetSpinnerText();
    TurnWheel(true);
}

void ExtrasPanel::TurnWheel(bool isAd) {
    const WheelSlots& slots = isAd ? content.SpinnerRewards : content.SpinnerSuperRewards;
    const int nextGift = GetNextSpinnerGift(slots, Random::Range(0.0f, 1.0f));
    ui.rewards->GetRewards({GetSpinnerRewardsBasedOnIndex(slots, nextGift)});
    ui.spinerManager->RotateSpiner(isAd, nextGift);
}

void ExtrasPanel::GetSpinnerReward(bool /*isAd*/) {
    // A developer's trial spin was not paid for and has no prize.
    if (ui.GetWhichGuiIsOpen() != WhichGuiIsOpen::Between) return;
    SetSpinning(false);
    ui.rewards->Present(*extras_Gui.thisCanvas);
}

}  // namespace muster
