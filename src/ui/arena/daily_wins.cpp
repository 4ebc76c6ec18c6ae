/*
 * Shows the rewards for the day's wins and decides when a new set begins. `Open` does a reset
 * first if one is due, then redraws the slots and the title from the saved count of rewards
 * received. Once all are taken, the title becomes a count-down that calls `Open` again at its end.
 */
#include "ui/arena/daily_wins.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/store/player_prefs.h"
#include "online/internet_validator.h"
#include "progression/arena_manager.h"
#include "progression/chest_manager.h"
#include "state/player_prefs_saves.h"
#include "ui/arena/arena_gui.h"
#include "ui/rewards/reward_looks.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

using Saves = PlayerPrefs_Saves;

constexpr float kAheadAlpha = 0.6f;
constexpr int kRandomChest = Arena_Manager::kRandomChestIndex;

bool AreAllTaken() {
    return Saves::LoadRewardsReceived() >= Saves::RewardsReceivedMax;
}

}  // namespace

DailyWins::DailyWins(Ui_Manager& ui) : PanelFamily(ui, SetUpStep::Arena), arena_Gui(*ui.arena_Gui) {}

void DailyWins::Open() {
    // Both conditions are needed: a set that is only partly won carries over to the next day. A
    // player with three of five goes on with the fourth.
    if (AreAllTaken() && IsNewDay()) ResetDay();
    SetArenaRewards();
    SetArenaRewardsSprites();
    SetArenaRandomChestReward();
    UpdateArenaText();
}

bool DailyWins::IsNewDay() const {
    return !SameDay(ui.internetValidator->GetTime(), Saves::LoadLastDayResetPVP());
}

void DailyWins::ResetDay() const {
    Saves::SaveLastDayResetdPVP(ui.internetValidator->GetTime());
    Saves::ResetRewardsReceived();
    PlayerPrefs::Save();
}

void DailyWins::UpdateArenaText() {
    arena_Gui.infoTitle_Txt->text = "Daily Win Rewars - " + ui.GetTierTitle(ui.GetChestTierBasedOnCurrentTrophies());
    // Stops the earlier count-down, so that reopening the panel never leaves two routines writing
    // the same title.
    countDown.Stop();
    if (!AreAllTaken()) return;
    using std::chrono::days;
    // `Open` has already reset an outdated day, so here the last reset falls on the current date
    // and midnight lies ahead. At 21:30:00 there are 9000 seconds left, shown as 2:30:00.
    const DateTime midnight = std::chrono::floor<days>(Saves::LoadLastDayResetPVP()) + days(1);
    countDown = StartRoutine(SetArenaText_CR(static_cast<int>((midnight - ui.internetValidator->GetTime()).count())));
}

Routine DailyWins::SetArenaText_CR(int seconds) {
    for (; seconds > 0; --seconds) {
        arena_Gui.infoTitle_Txt->text =
            fmt::format("Next in: {}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
        co_await Seconds(1);
    }
    Open();
}

void DailyWins::SetArenaRewards() {
    const int received = Saves::LoadRewardsReceived();
    // With two received, slots 0 and 1 are ticked, slot 2 is framed as the next and the later ones
    // are faded. The index advances only in the last statement, after the two marks have used it.
    for (int i = 0; DailyRewardSlot * slot : arena_Gui.RewardRects) {
        slot->receivedMark->SetActive(i < received);
        slot->nextMark->SetActive(i == received);
        slot->alpha = i++ > received ? kAheadAlpha : 1;
    }
}

void DailyWins::SetArenaRewardsSprites() {
    for (int i = 0; DailyRewardSlot * slot : arena_Gui.RewardRects) {
        const Reward& reward = ui.arena_Manager->Rewards.at(i++);
        slot->picture->sprite = GetRewardSpriteBasedOnID(reward.rewardID);
        slot->amount->text = TimesText(reward.rewardNumber);
    }
    // Index k has been taken once k + 1 rewards are received, hence the strict comparison. Until
    // then the slot shows the picture for a random reward, replacing the one the loop gave it;
    // afterwards it shows the previous chest.
    const bool isOpened = Saves::LoadRewardsReceived() > kRandomChest;
    arena_Gui.RewardRects[kRandomChest]->picture->sprite = GetRewardSpriteBasedOnID(
        isOpened ? EnumName(ui.chestManager->GetPreviousChestType()) : RewardsID::RewardIdRandom);
}

void DailyWins::SetArenaRandomChestReward() {
    ui.arena_Manager->Rewards[kRandomChest].rewardID = EnumName(ui.chestManager->GetNextChestType());
}

}  // namespace muster
