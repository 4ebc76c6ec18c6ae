#pragma once

#include <optional>
#include <vector>

#include "battle/battle_links.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "progression/level_values.h"

namespace muster {

class FlagsView;
class NetworkClock;

/// Owns the campaign's levels and the timer that gives flags back, one at a time up to the cap, also for the time
/// the game was closed. A level index counts from 0 and must name an existing level.
class Level_Manager : public Component, public BattleLevels, public FlagSettings {
public:
    explicit Level_Manager(const LevelContent& content);

    FlagsView* view = nullptr;
    NetworkClock* timeValidator = nullptr;

    /// This run's copies of the authored levels, in play order.
    std::vector<LevelValues> LevelsValues;

    int CountLevelsCompleted() const override;
    bool IsLevelCompleted(int targetIndex) const;
    bool LevelsCompleted() const;

    /// The level to play next; the last one once all are completed.
    int GetTargetLevel() const;

    const std::vector<ArmyValues>& GetValuesArmyLevels(int targetIndex) const;
    const std::vector<Reward>& GetValuesLevelRewards(int targetIndex) const;
    Tier GetLevelChestsTier(int targetIndex) const;

    /// Makes `LevelsValues` fresh copies of the authored levels.
    void SetLevelValuesInstantiated();

    /// Gives every chest reward the chest tier of its level.
    void SetLevelsChestsTiers();

    /// Adds the flags earned since the game was last paused or closed. It never takes any away. The time away is
    /// credited once a run, by the first pass that knows network time; later passes change nothing, however many
    /// fetches of the time succeed, since the flag timer has counted the time since. That pass pays from where the
    /// time stood paid, "QuitTime" moved on by the seconds that this run has played, so it pays no minute twice.
    void SetCheckShouldAddFlagOnStart();

    /// Restarts the flag timer, as everyone must who changes the flag count.
    void SetCheckShouldAddFlag(bool resetRunTime);

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Routine CheckShouldAddFlag_CR(bool resetRunTime);
    const LevelValues& Level(int targetIndex) const;
    int SecondsPerFlag() const;
    /// Reads the stored quit time and the timer's seconds, once a run, before anything else touches them.
    void TakeUpStoredFlagTime();
    DateTime PaidUntil();
    void SaveFlagTimer();

    const std::vector<LevelValues>& authored;
    int flagRunTime = 0;  ///< Seconds counted toward the next flag.
    bool timeAwayCredited = false;

    /// The network time up to which the time since the quit has been paid in flags, and the game time at which it
    /// stood there: from then on each second that the game plays is paid by the timer, with or without network time.
    /// It starts at "QuitTime", the minimum date while that was never set.
    struct PaidMark {
        DateTime until = kMinDate;
        double gameTime = 0;
    };
    std::optional<PaidMark> paid;
    RoutineHandle flagTimer;
};

}  // namespace muster
