#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "ui/panel_family.h"

namespace muster {

class CurrencyButton;
class Label;
class ProfileBadge;

/// Writes the player's name, trophies, level, gold, gems and number of troop kinds wherever a panel shows them.
/// Whoever changes one of these in the saves calls its operation here.
class ProfileTexts final : public PanelFamily {
public:
    explicit ProfileTexts(Ui_Manager& ui) : PanelFamily(ui, SetUpStep::ProfileTexts) {}

    /// A panel enters its widgets with these when it is set up.
    void Show(ProfileBadge& badge) { badges.push_back(&badge); }
    void Show(CurrencyButton& gold, CurrencyButton& gems);
    void ShowTotalCards(Label& label) { totalCardsLabels.push_back(&label); }

    /// Raised by `SetGemsTexts`, for prices that are coloured by whether they can be paid.
    Signal<> gemsShown;

    void Init() override;

    void SetNameTexts();
    void SetTrophiesTexts();
    void SetExpInfos();
    void SetGoldTexts();
    void SetGemsTexts();
    void SetTotalCardsText();

private:
    std::vector<ProfileBadge*> badges;
    std::vector<Label*> goldLabels;
    std::vector<Label*> gemsLabels;
    std::vector<Label*> totalCardsLabels;
};

}  // namespace muster
