// The levels panel's flags bar and flags shop.

#include <fmt/core.h>

#include "engine/store/player_prefs.h"
#include "online/internet_validator.h"
#include "progression/daily_videos.h"
#include "progression/level_manager.h"
#include "state/player_prefs_saves.h"
#include "ui/levels/levels_gui.h"
#include "ui/levels/levels_panel.h"
#include "ui/rewards/reward_looks.h"
#include "ui/ui_manager.h"
#include "ui/videos/rewarded_videos.h"

namespace muster {

void LevelsPanel::SetFlagsInfo(float flags, float maxFlags) {
    // The bar takes a fraction, so maxFlags must not be zero: 3 flags of 5 fill 0.6 of it.
    levels_Gui.flagsForeGround->fillAmount = flags / maxFlags;
    levels_Gui.flags_Txt->text = RealText(flags) + "/" + RealText(maxFlags);
}

void LevelsPanel::SetFlagsTimeTextState(bool state) {
    levels_Gui.flagsTime_Txt->SetActive(state);
}

void LevelsPanel::SetFlagsTimeText(std::chrono::seconds currentTime) {
    // Splits off the hours, which are not shown, so the text suits waits of under an hour: 754
    // seconds read as (12:34).
    const std::chrono::hh_mm_ss time(currentTime);
    levels_Gui.flagsTime_Txt->text = fmt::format("({:02}:{:02})", time.minutes().count(), time.seconds().count());
}

void LevelsPanel::BindFlagsShop() {
    InitFlagButtonsTexts();
    OnClick(levels_Gui.flags_Btn, [this] { OpenFlagsShop(); });
    OnClick(flagsShop_Gui.flagsBuy_Btn, [this] { FlagsBuy(); });
    OnClick(flagsShop_Gui.flagsAdWatch_Btn, [this] {
        ui.videos->RequestDailyVideo(LastPressed_AdButton::Flags, PlayerPrefs_Saves::LoadAdsWatchedLevels,
                                     ui.level_Manager->maxAds_Levels);
    });
    OnClose(
        flagsShop_Gui.closeFlagShop_Btn, WhichGuiIsOpen::FlagsShop_Gui, [this] { CloseFlagsShop(); },
        PressSound::Click);
    // The reward hangs on the video's end, not on the press. A video left unfinished changes
    // neither the count nor the flags.
    ui.videos->On(LastPressed_AdButton::Flags, [this](bool finished) {
        if (finished) FlagsAdReward();
    });
    // The button shows today's count, so it is refreshed when the day changes, even with the shop
    // open.
    ui.videos->dayTurned.Add([this] { SetFlagAdButton(); });
}

void LevelsPanel::InitFlagButtonsTexts() {
    flagsShop_Gui.flagsBuy_Btn->amount->text = TimesText(ui.level_Manager->flagBuyReward);
    flagsShop_Gui.flagsAdWatch_Btn->amount->text = TimesText(ui.level_Manager->flagAdReward);
}

void LevelsPanel::OpenFlagsShop() {
    flagsShop_Gui.SetPanel(true);
    SetFlagAdButton();
    SetFlagsBuyPriceText();
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::FlagsShop_Gui);
}

void LevelsPanel::CloseFlagsShop() {
    flagsShop_Gui.SetPanel(false);
    // The shop opens from the flags bar, which can be pressed on the map and on the prepare screen
    // but not on the results. The inspect panel tells which of the two lies beneath.
    const bool isOnMap = levels_Gui.inspectPanel->ActiveSelf();
    ui.SetWhichGuiIsOpen(isOnMap ? WhichGuiIsOpen::Levels_Gui : WhichGuiIsOpen::PrepareLevels_Gui);
}

void LevelsPanel::SetFlagAdButton() {
    InternetValidator& clock = *ui.internetValidator;
    const int watched = LoadWatchedToday(clock, PlayerPrefs_Saves::LoadAdsWatchedLevels);
    flagsShop_Gui.flagsAdWatch_Btn->SetVideosLeft(watched, ui.level_Manager->maxAds_Levels, clock.HasGlobalTime(false));
}

void LevelsPanel::SetFlagsBuyPriceText() {
    flagsShop_Gui.flagsBuy_Btn->SetPrice(ui.level_Manager->flagBuyPrice);
}

void LevelsPanel::FlagsBuy() {
    // A refused payment leaves the flags as they were.
    if (!PayGems(ui.level_Manager->flagBuyPrice)) return;
    AddFlags(ui.level_Manager->flagBuyReward);
    SetFlagsBuyPriceText();
}

void LevelsPanel::FlagsAdReward() {
    RecordVideoWatched(*ui.internetValidator);
    // The new count is written before AddFlags, whose Save then stores count and flags together.
    // The button is refreshed last because it reads that count.
    PlayerPrefs_Saves::SaveAdsWatchedLevels(PlayerPrefs_Saves::LoadAdsWatchedLevels() + 1);
    AddFlags(ui.level_Manager->flagAdReward);
    SetFlagAdButton();
}

void LevelsPanel::AddFlags(int flags) {
    // The argument is a change, not a total: StartBattleLevel passes -1 and the rewards are
    // positive. The bar's figures are not set here but in SetFlagsInfo.
    PlayerPrefs_Saves::SaveLevelsFlags(flags);
    PlayerPrefs::Save();
    ui.level_Manager->SetCheckShouldAddFlag(false);
    Pulse(*levels_Gui.flags_Btn, 1.2f);
}

}  // namespace muster
