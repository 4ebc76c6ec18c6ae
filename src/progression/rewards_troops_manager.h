#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "state/rewards.h"

namespace muster {

class Arena_Manager;
class Army_Manager;
class Level_Manager;
class Siege_Manager;

/// Where each troop kind that the player does not start with is won, as authored in data/unlocks.json.
struct TroopUnlocks {
    std::vector<RewardTroop> ArenaTroops;  ///< `targetIndex` is a trophy count.
    std::vector<RewardTroop> SiegeTroops;  ///< `targetIndex` is a siege's number, from 1.
    std::vector<RewardTroop> LevelTroops;  ///< `targetIndex` is a level's number, from 1.
    std::vector<RewardTroop> SpinTroops;

    /// The entries of all four lists, in the order above.
    std::vector<RewardTroop> All() const;
};

/// Turns the troop unlocks into ordinary rewards of the levels, sieges and trophy road where they are earned, and tags
/// each kind's record with where that is.
class RewardsTroops_Manager : public Component {
public:
    explicit RewardsTroops_Manager(const TroopUnlocks& unlocks) : unlocks(unlocks) {}

    Army_Manager* army_Manager = nullptr;
    Arena_Manager* arena_Manager = nullptr;
    Siege_Manager* siege_Manager = nullptr;
    Level_Manager* level_Manager = nullptr;

    /// Appends the arena's troops to the trophy road.
    void SetArenaRewardsTroops();

    void Awake() override;

private:
    const TroopUnlocks& unlocks;
};

}  // namespace muster
