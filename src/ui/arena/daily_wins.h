#pragma once

#include "ui/panel_family.h"

namespace muster {

struct Arena_Gui;

/// The arena panel's strip of the rewards for the day's first five wins, with the count-down to the next day once all
/// are taken.
class DailyWins final : public PanelFamily {
public:
    explicit DailyWins(Ui_Manager& ui);

    void Init() override {}

    /// Begins a new day's rewards if all are taken and the network date has changed, and shows the strip and its title.
    void Open();

private:
    bool IsNewDay() const;
    void ResetDay() const;
    void UpdateArenaText();
    Routine SetArenaText_CR(int seconds);
    void SetArenaRewards();
    void SetArenaRewardsSprites();
    void SetArenaRandomChestReward();

    Arena_Gui& arena_Gui;
    RoutineHandle countDown;
};

}  // namespace muster
