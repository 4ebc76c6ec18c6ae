#pragma once

#include <vector>

#include "progression/challenge_script.h"
#include "ui/panel_family.h"

namespace muster {

class Widget;

/// Fills the extras panel's quests page with the challenges, and with the player's progress as the backend keeps it.
class QuestsPage final : public PanelFamily {
public:
    QuestsPage(Ui_Manager& ui, const std::vector<ChallengeValues>& challenges)
        : PanelFamily(ui, SetUpStep::Extras), challenges(challenges) {}

    void Init() override;

private:
    void AddEntry(Widget& list, int index);

    const std::vector<ChallengeValues>& challenges;
};

}  // namespace muster
