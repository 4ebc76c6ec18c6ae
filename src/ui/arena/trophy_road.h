#pragma once

#include "progression/progression_views.h"
#include "ui/panel_family.h"

namespace muster {

struct Arena_Gui;
struct ArenaLook;
class RoadCard;
struct RewardTrophies;

/// The arena to which a trophy count belongs.
const ArenaLook& ArenaOf(int trophies);

/// The part of the arena panel that follows the best trophy count: the arena's picture and title, and the road of
/// rewards, each of which is claimed once.
class TrophyRoad final : public PanelFamily, public TrophyRoadView {
public:
    explicit TrophyRoad(Ui_Manager& ui);

    void Init() override;

    /// Shows what the stored best trophy count has reached.
    void Refresh();

    /// Scrolls to the first reward that can be claimed, or else to the player's place.
    void ScrollToNext();

    void SetRewardTrophiesMarks(int roadIndex, bool claimed, bool claimable) override;

private:
    void SetArenasRects();
    void SetArenaRewardsTrophies();
    void SetArenaInfoBasedOnTrophies();
    void SetProgressBasedOnTrophies();
    void UpdateArenaRewardsTrophies();
    void Claim(const RewardTrophies& entry);

    Arena_Gui& arena_Gui;
};

}  // namespace muster
