/*
 * Spreads the troop unlocks over the places where they are won. Awake has the managers set up
 * their lists, adds the unlock rewards and tags the army records; the trophy road is extended by a
 * separate call.
 */
#include "progression/rewards_troops_manager.h"

#include "army/army_manager.h"
#include "progression/arena_manager.h"
#include "progression/level_manager.h"
#include "progression/siege_manager.h"

namespace muster {

std::vector<RewardTroop> TroopUnlocks::All() const {
    std::vector<RewardTroop> all;
    for (const auto* list : {&ArenaTroops, &SiegeTroops, &LevelTroops, &SpinTroops}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

void RewardsTroops_Manager::Awake() {
    // Copies the authored sieges afresh, so it must precede the appends: later it would discard
    // them.
    siege_Manager->SetSiegeValuesInstantiated();
    level_Manager->SetLevelValuesInstantiated();
    for (const RewardTroop& troop : unlocks.SiegeTroops) {
        // Targets count from 1 and the list from 0: siege 3 is element 2.
        siege_Manager->SiegesValues.at(troop.targetIndex - 1).Rewards.push_back(troop.reward);
    }
    for (const RewardTroop& troop : unlocks.LevelTroops) {
        level_Manager->LevelsValues.at(troop.targetIndex - 1).Rewards.push_back(troop.reward);
    }
    for (const RewardTroop& troop : unlocks.All()) {
        const std::optional<Army> kind = KindFromName(troop.reward.rewardID);
        if (!kind) continue;
        ArmyInspector& record = army_Manager->GetValuesBasedOnID(*kind);
        record.rewardSystem = troop.rewardSystem;
        record.rewardIndex = troop.targetIndex;
    }
}

void RewardsTroops_Manager::SetArenaRewardsTroops() {
    for (const RewardTroop& troop : unlocks.ArenaTroops) {
        arena_Manager->RewardsTrophies.push_back({troop.reward.rewardID + "_ID", troop.reward, troop.targetIndex});
    }
}

}  // namespace muster
