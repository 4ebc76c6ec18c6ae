#pragma once

#include <vector>

#include "ui/panel_family.h"
#include "ui/tutorial/pointing_hint.h"

namespace muster {

class TutorialManager;

/// The tutorial on the screen: it makes the hints, tells each what to point at, and moves the tutorial on when the
/// player has done what a step teaches. It looks at the outcome rather than the press, so a player who runs ahead of
/// the hints, or restarts, is caught up with.
class TutorialHints final : public PanelFamily {
public:
    TutorialHints(Ui_Manager& ui, TutorialManager& tutorial);

    void Init() override;
    void LateUpdate() override;

private:
    void LayOut();
    void LayOutFieldHints();
    Node<PointingHint> Hint(std::vector<HintTarget> (TutorialHints::*targets)() const) const;

    /// Whether the event that a step waits for has happened.
    bool IsDue(int step) const;
    void FollowSpentCamps();

    std::vector<HintTarget> WayToFirstBattle() const;
    std::vector<HintTarget> WayToBattle(const std::string& reason) const;
    std::vector<HintTarget> WayToStoneChest() const;
    std::vector<HintTarget> WayToUpgrade() const;

    TutorialManager& tutorial;
    /// The hints of the first steps, which belong to the camp and show only there.
    Widget* campHints = nullptr;
    GameObject* fieldHints = nullptr;
    int spentCamps = 0;
};

}  // namespace muster
