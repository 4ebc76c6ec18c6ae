#pragma once

#include "progression/progression_views.h"
#include "ui/campaign/map_panel.h"

namespace muster {

class Widget;
struct Siege_Gui;
struct TimeSkip_Gui;

/// The sieges' screens: the map of castles, a castle inspected and its attack started, the waves and kills during the
/// attack, and the cool-down after it with the two ways to skip it.
class SiegePanel final : public MapPanel, public SiegeView {
public:
    explicit SiegePanel(Ui_Manager& ui);

    void Init() override;

    void SetAttackOpen(bool open) override;
    void SetAttackTimeText(std::chrono::seconds currentTime) override;
    void SetTimeBuyPriceText() override;
    void CloseTimeSkipOnReward() override;
    void SetWavesUI(WaveDifficulty difficulty) override;

private:
    void BindMap();
    void FollowAttack();
    void ShowResults(bool isCompleted);

    void SetSiegesButtons(int targetIndex);
    void SelectSiege(int targetIndex);
    void SetSiegesSelectedButton(int targetIndex, bool isCompleted);
    void SetSiegeRewardsInfo(int targetIndex, bool isSiegeCompleted);
    void SetSiegeArmyInfoContent(int targetIndex);
    void UpdateSiegeArmyInfoContent(int targetIndex);
    void SetWavesInfo(int targetSiege);
    void SetCountArmyInfo(int targetIndex);
    void SetCountArmyInfoInGame();
    void SetWavesUIParent(Widget& tempParent);
    void WaveBackGroundAnimation(float timeAnim, float delay);

    void OpenSiege();
    void CloseSiege();
    void InspectSiege();
    void ClosePrepareSiege();
    void BattleSiege();
    void StartBattleSiege();

    void BindTimeSkip();
    void InitTimeButtonsTexts();
    void OpenTimeSkip();
    void CloseTimeSkip();
    void SetSiegeAdButton();
    void TimeBuy();
    void TimeAdReward();

    Siege_Gui& siege_Gui;
    TimeSkip_Gui& timeSkip_Gui;
    int selectedSiegeButtonIndex = 0;
    /// What the kill counter shows.
    int kills = 0;
    int garrison = 0;
};

}  // namespace muster
