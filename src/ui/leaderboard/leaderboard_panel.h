#pragma once

#include "online/online_views.h"
#include "ui/panel_family.h"

namespace muster {

class RankValues;
struct Leaderboard_Gui;

/// The trophy ranking, over the camp or the arena panel, and the view of a ranked player's army on the field.
class LeaderboardPanel final : public PanelFamily, public LeaderboardView {
public:
    explicit LeaderboardPanel(Ui_Manager& ui);

    void Init() override;

    void SetLeaderBoardGlobalValues(const std::vector<LeaderboardEntry>& ranking) override;
    /// Ends the loading animation once it has had its least time. After a failure the panel then closes.
    void StopAnimationLeaderBoard(bool succeeded) override;

private:
    static constexpr float timeBetweenStartStopAnimation = 3;

    void OpenLeaderboard();
    void CloseLeaderboard();
    void SetLeaderBoardGlobalPanel() { ShowTab(true); }
    void SetLeaderBoardLocalPanel() { ShowTab(false); }
    void ShowTab(bool global);
    void Fill(RankValues& row, const LeaderboardEntry& entry);

    void StartAnimationLeaderBoard();
    void DelayStopAnimation(bool succeed);
    void SetLoading(bool loading);

    void SetLeaderBoardGrid(const RankValues& row);
    void ResetLeaderBoardGrid();
    void SetSpectating(bool spectating);

    Leaderboard_Gui& leaderboard_Gui;
    float lastTimeStartAnimation = -100;
    RoutineHandle stopDelay;
};

}  // namespace muster
