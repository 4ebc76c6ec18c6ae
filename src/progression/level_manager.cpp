#include "progression/level_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/store/player_prefs.h"
#include "progression/network_clock.h"
#include "progression/progression_views.h"
#include "progression/reward_text.h"
#include "state/player_prefs_saves.h"

namespace muster {
namespace {

constexpr int kMaxFlags = PlayerPrefs_Saves::maxLevelsFlags;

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
    // The seconds counted at the last quit: a pause before network time is known stores the timer's own.
    if (!runTimeAtLaunch) runTimeAtLaunch = std::max(PlayerPrefs_Saves::LoadFlagRunTime(), 0);
    std::int64_t seconds = *runTimeAtLaunch;
    if (timeValidator->HasGlobalTime(false)) {
        timeAwayCredited = true;
        seconds += std::max<std::int64_t>((timeValidator->GetTime() - PlayerPrefs_Saves::LoadQuitTime()).count(), 0);
    }
    // The time since the quit takes in the minutes that the timer has counted while network time was unknown, and
    // the flags that it gave for them are not given again.
    const std::int64_t due = std::max<std::int64_t>(seconds / SecondsPerFlag() - flagsGivenThisRun, 0);
    const std::int64_t room = kMaxFlags - std::clamp(PlayerPrefs_Saves::LoadLevelsFlags(), 0, kMaxFlags);
    const std::int64_t earned = std::min(due, room);

    PlayerPrefs_Saves::SaveLevelsFlags(static_cast<int>(earned));
    flagsGivenThisRun += static_cast<int>(earned);
    flagRunTime = earned < room ? static_cast<int>(seconds % SecondsPerFlag()) : 0;
    PlayerPrefs_Saves::SaveFlagRunTime(flagRunTime);
}

void Level_Manager::SetCheckShouldAddFlag(bool resetRunTime) {
    Restart(flagTimer, CheckShouldAddFlag_CR(resetRunTime));
}

Routine Level_Manager::CheckShouldAddFlag_CR(bool resetRunTime) {
    if (resetRunTime) flagRunTime = 0;
    while (true) {
        const int flags = PlayerPrefs_Saves::LoadLevelsFlags();
        view->SetFlagsInfo(static_cast<float>(flags), kMaxFlags);
        view->SetFlagsTimeTextState(flags < kMaxFlags);
        if (flags >= kMaxFlags) break;

        for (; flagRunTime < SecondsPerFlag(); ++flagRunTime) {
            view->SetFlagsTimeText(std::chrono::seconds(SecondsPerFlag() - flagRunTime));
            co_await Seconds(1);
        }
        PlayerPrefs_Saves::SaveLevelsFlags(1);
        PlayerPrefs::Save();
        ++flagsGivenThisRun;
        flagRunTime = 0;
    }
    flagRunTime = 0;
}

void Level_Manager::SaveFlagTimer() {
    PlayerPrefs_Saves::SaveFlagRunTime(flagRunTime);
    if (timeValidator->HasGlobalTime(false)) PlayerPrefs_Saves::SaveQuitTime(timeValidator->GetTime());
}

}  // namespace muster
