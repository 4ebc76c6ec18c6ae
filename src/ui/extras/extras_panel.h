#pragma once

#include <chrono>

#include "engine/core/date_time.h"
#include "progression/progression_views.h"
#include "ui/panel_family.h"
#include "ui/ui_fwd.h"

namespace muster {

class NetworkClock;
class StoneChestCard;
struct ExtrasContent;

/// The extras screen: the chests that stones open, the two prize wheels, and the page of quests.
class ExtrasPanel final : public PanelFamily, public WheelView {
public:
    ExtrasPanel(Ui_Manager& ui, const ExtrasContent& content, NetworkClock& clock);

    void Init() override;

    /// Shows the stored stones against each chest's price.
    void SetStoneChests();
    void GetSpinnerReward(bool isAd) override;

private:
    void OpenExtras();
    void CloseExtras();
    void SelectPage(const Widget* page);
    void SetStoneChestPanel();
    void SetSpinPanel();
    void SetQuestsPanel();
    void GetStoneChest(const StoneChestCard& chest);
    void SetExtrasIndicator();

    void SetSpinnerRewards();
    void SetSpinnerSuperRewards();
    void BindWheels();
    /// Today's video spins that are left, after the daily reset.
    int VideoSpinsLeft() const;
    /// Shows how many video spins are left today, or counts down to the next day once none are.
    void SetSpinnerText();
    Routine SetSpinnerText_CR(std::chrono::seconds remaining);
    void SetSpinnerSuperPriceText();
    void SpinnerLogic(bool isAd);
    /// While a video plays or a wheel turns, neither the panel nor the back key answers.
    void SetSpinning(bool spinning);
    void OnVideoEnded(bool finished);
    /// Draws the prize and credits it at once, so that quitting during the turn loses nothing. It shows at the stop.
    void TurnWheel(bool isAd);

    Extras_Gui& extras_Gui;
    const ExtrasContent& content;
    NetworkClock& clock;
    RoutineHandle countDown;
    /// The day of the counters that the video spin now asked for was counted in.
    DateTime spinDay;
};

}  // namespace muster
