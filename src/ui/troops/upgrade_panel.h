#pragma once

#include <functional>

#include "army/display_sa_manager.h"
#include "ui/panel_family.h"
#include "ui/troops/troop_order.h"
#include "ui/ui_fwd.h"

namespace muster {

class ExpGauge;
class TroopStage;
struct TroopView_Gui;

/// The upgrade screen: a sortable grid of every kind, and the card on which one of them is raised a level. It also
/// owns what the collection shares with it, which is the troop stage, the upgrade action and the power-up panel.
class UpgradePanel final : public PanelFamily {
public:
    explicit UpgradePanel(Ui_Manager& ui);

    void Init() override;

    void OpenUpgrade();
    /// Refreshes one kind's card in the grid.
    void UpdateViewContent(Army army);
    /// Refreshes the open card; nothing while there is none.
    void SetUpgradeCardPanel();

    /// Fills `view` with the kind, and puts it on the stage in that view's window.
    void ShowTroop(const TroopView_Gui& view, Army army);
    /// Raises the kind a level, or tells the player why not. `refresh` redraws the caller's own view, given the
    /// experience gained, before a power-up panel is laid over it.
    void Upgrade(Army army, const std::function<void(int expGained)>& refresh);
    /// Shows the player's level and experience on a gauge, with an upgrade's gain.
    void SetExpInfoLevelUpCard(ExpGauge& gauge, int expGained) const;

    /// The hall in which the troop of the open card stands.
    const TroopStage& Stage() const { return *stage; }

private:
    void SetUpgradeViewContent();
    void RefreshGrid();
    void CloseUpgrade();
    void ClickUpgradeCard(Army army);
    void SetOrderBy();
    void SetOrderByText();
    void OrderByAnimation(bool animate);
    void OrderByChange();

    void BindCard();
    void ShowCardView(bool shown);
    void OpenUpgradeCard();
    void CloseUpgradeCard();
    void OpenAbillityInfo();
    void CloseAbillityInfo();
    void CheckCanUpgrade();
    void SetLevelUpCardPanel(int expGained);
    void CloseLevelUpCard();
    void SetPowerUpPanel();
    void ClosePowerUpPanel();

    Upgrade_Gui& upgrade_Gui;
    DisplaySA_Manager displaySA_Manager;
    TroopStage* stage = nullptr;
    OrderBy orderBy = OrderBy::Rarity;
    /// The kind whose card was tapped last, until that card is closed.
    Army targetArmy = Army::None;
    /// A kind was upgraded since the screen opened, so its camp may have grown.
    bool upgradeDone = false;
};

}  // namespace muster
