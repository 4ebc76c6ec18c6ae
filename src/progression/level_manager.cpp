#include "progression/level_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/scene/time.h"
#include "engine/store/player_prefs.h"
#include "progression/network_clock.h"
#include "progression/progression_views.h"
#include "progression/reward_text.h"
#include "state/player_prefs_saves.h"

namespace muster {
namespace {

constexpr int kMaxFlags = PlayerPrefs_Saves::maxLevelsFlags;

/// The latest moment that a stored date can hold.
const DateTime kLastDate = *MakeDate(9999, 12, 31, 23, 59, 59);

/// As the routines count it: sixty frames of 1/60 s make a second.
std::chrono::seconds WholeSecondsSince(double gameTime) {
    return std::chrono::seconds(static_cast<std::int64_t>(std::floor(Time::Precise() - gameTime + 1e-4)));
}

}  // namespace

Level_Manager::Level_Manager(const LevelContent& content)
    : FlagSettings(content.flags), LevelsValues(content.levels), authored(content.levels) {}

void Level_Manager::Start() {
    SetLevelsChestsTiers();
}

void Level_Manager::OnApplicationPause(bool paused) {
    if (paused) SaveFlagTimer();
}

void Level_Manager::OnApplicationQuit() {
    SaveFlagTimer();
}

int Level_Manager::CountLevelsCompleted() const {
    return PlayerPrefs_Saves::LoadLevelsCompleted();
}

bool Level_Manager::IsLevelCompleted(int targetIndex) const {
    return targetIndex < CountLevelsCompleted();
}

bool Level_Manager::LevelsCompleted() const {
    return CountLevelsCompleted() >= std::ssize(LevelsValues);
}

int Level_Manager::GetTargetLevel() const {
    return std::min(std::max(CountLevelsCompleted(), 0), static_cast<int>(LevelsValues.size()) - 1);
}

const LevelValues& Level_Manager::Level(int targetIndex) const {
    static const LevelValues none;
    return LevelsValues.empty() ? none : LevelsValues.at(targetIndex);
}

const std::vector<ArmyValues>& Level_Manager::GetValuesArmyLevels(int targetIndex) const {
    return Level(targetIndex).ArmyLevels;
}

const std::vector<Reward>& Level_Manager::GetValuesLevelRewards(int targetIndex) const {
    return Level(targetIndex).Rewards;
}

Tier Level_Manager::GetLevelChestsTier(int targetIndex) const {
    return Level(targetIndex).chestsTier;
}

void Level_Manager::SetLevelValuesInstantiated() {
    LevelsValues = authored;
}

void Level_Manager::SetLevelsChestsTiers() {
    for (LevelValues& level : LevelsValues) SetChestsTier(level.Rewards, level.chestsTier);
}

int Level_Manager::SecondsPerFlag() const {
    return flagRewardTime * 60;
}

void Level_Manager::SetCheckShouldAddFlagOnStart() {
    if (timeAwayCredited) return;
    TakeUpStoredFlagTime();
    std::int64_t seconds = flagRunTime;
    DateTime from = PaidUntil();
    if (timeValidator->HasGlobalTime(false)) {
        timeAwayCredited = true;
        const DateTime now = timeValidator->GetTime();
        // A quit time that was never set has just been given the time that arrived.
        if (from == kMinDate) {
            const DateTime stored = PlayerPrefs_Saves::LoadQuitTime();
            from = stored == kMinDate ? now : stored;
            paid = PaidMark{from, Time::Precise()};
        }
        // The time since the quit less the seconds that this run has played: the timer has paid those.
        seconds += std::max<std::int64_t>((now - from).count(), 0);
        if (now > from) paid = PaidMark{now, Time::Precise()};
    }
    const std::int64_t room = kMaxFlags - std::clamp(PlayerPrefs_Saves::LoadLevelsFlags(), 0, kMaxFlags);
    const std::int64_t earned = std::min(seconds / SecondsPerFlag(), room);

    PlayerPrefs_Saves::SaveLevelsFlags(static_cast<int>(earned));
    flagRunTime = earned < room ? static_cast<int>(seconds % SecondsPerFlag()) : 0;
    SaveFlagTimer();
}

void Level_Manager::SetCheckShouldAddFlag(bool resetRunTime) {
    Restart(flagTimer, CheckShouldAddFlag_CR(resetRunTime));
}

Routine Level_Manager::CheckShouldAddFlag_CR(bool resetRunTime) {
    TakeUpStoredFlagTime();
    if (resetRunTime) flagRunTime = 0;
    while (true) {
        const int flags = PlayerPrefs_Saves::LoadLevelsFlags();
        view->SetFlagsInfo(static_cast<float>(flags), kMaxFlags);
        view->SetFlagsTimeTextState(flags < kMaxFlags);
        // The time stands still at the cap, and is paid all the same.
        if (flags >= kMaxFlags) flagRunTime = 0;
        // Whoever changed the count restarted the timer, so how far the time stands paid reaches the disk with it.
        SaveFlagTimer();
        if (flags >= kMaxFlags) co_return;

        for (; flagRunTime < SecondsPerFlag(); ++flagRunTime) {
            view->SetFlagsTimeText(std::chrono::seconds(SecondsPerFlag() - flagRunTime));
            co_await Seconds(1);
        }
        PlayerPrefs_Saves::SaveLevelsFlags(1);
        flagRunTime = 0;
        PlayerPrefs::Save();
    }
}

void Level_Manager::TakeUpStoredFlagTime() {
    if (paid) return;
    paid = PaidMark{PlayerPrefs_Saves::LoadQuitTime(), Time::Precise()};
    flagRunTime = std::max(PlayerPrefs_Saves::LoadFlagRunTime(), 0);
}

DateTime Level_Manager::PaidUntil() {
    TakeUpStoredFlagTime();
    if (paid->until == kMinDate) return kMinDate;
    return std::min(paid->until + WholeSecondsSince(paid->gameTime), kLastDate);
}

void Level_Manager::SaveFlagTimer() {
    DateTime until = PaidUntil();
    PlayerPrefs_Saves::SaveFlagRunTime(flagRunTime);
    // The stored time moves on to network time, but never back behind a time that is paid already, whatever the
    // time site says. Without network time it moves on by the seconds played, unless it was never set.
    if (timeValidator->HasGlobalTime(false) && timeValidator->GetTime() > until) {
        until = timeValidator->GetTime();
        paid = PaidMark{until, Time::Precise()};
    }
    if (until != kMinDate) PlayerPrefs_Saves::SaveQuitTime(until);
}

}  // namespace muster
