#pragma once

#include "state/army.h"
#include "ui/panel_family.h"
#include "ui/ui_fwd.h"

namespace muster {

/// The troop album, where the player looks through all kinds, buys the cards that one lacks, and upgrades it.
class CollectionPanel final : public PanelFamily {
public:
    explicit CollectionPanel(Ui_Manager& ui);

    void Init() override;

    /// Opens over the camp, or over the upgrade screen if that is showing.
    void OpenCollection();
    /// With `snap`, the list glides to the kind's card.
    void SetSelectedCollectionCard(Army army, bool snap);
    Army SelectedKind() const { return targetArmyCollection; }
    /// Redraws the selected kind.
    void Refresh();

private:
    /// Sorts the list and selects the last kind that is unlocked.
    void SetCollectionViewContent();
    void UpdateCollectionViewContent();
    void SetCollectionTargetButtons(int target);
    void ShowActions();
    int GetTargetIndexCollection() const;
    Army GetTargetArmyCollectionBasedOnRects(int index) const;
    void SnapCollectionToChild(const Widget& targetRect);
    void NextCollectionTroop() { StepSelection(1); }
    void PreviousCollectionTroop() { StepSelection(-1); }
    void StepSelection(int step);
    void CheckCanGetMaxCards();
    void CheckCanUpgradeCollection();
    void CloseCollection();

    Collection_Gui& collection_Gui;
    Army targetArmyCollection = Army::None;
};

}  // namespace muster
