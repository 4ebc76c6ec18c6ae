#pragma once

#include <string>

#include "state/rewards.h"
#include "state/troop_kind.h"

namespace muster {

class CampObject;
class TroopObject;
struct CampContent;

/// The army field's record of one troop kind: what is authored for it, how far the player has come with it, and its
/// camp. The camp and label operations do nothing while the kind is locked.
class ArmyInspector : public TroopKind {
public:
    ArmyInspector(const TroopKind& kind, const CampContent& content) : TroopKind(kind), content(content) {}

    bool isAvailable = false;
    int level = 1;
    int currentCount = 0;  ///< Copies on the camp grid.
    int maxCount = 0;      ///< Copies allowed at this level.
    /// How and where the kind is unlocked.
    RewardTroopSystem rewardSystem = RewardTroopSystem::None;
    int rewardIndex = 0;

    CampObject* Camp = nullptr;
    /// Its figure for the upgrade and collection views; see `Army_Manager::SetTroopUpgrade`.
    TroopObject* TroopUpgrade = nullptr;

    int CopiesAtLevel() const { return stats.serverLevelsStats.at(level - 1).armyCount; }
    bool CanAddTroop() const { return currentCount + 1 <= maxCount; }
    void AddTroop() { ++currentCount; }
    void RemoveTroop() { --currentCount; }
    /// The copies placed, "/" and the copies allowed.
    std::string CountText() const;

    /// Takes a new level with its copy limit, and refreshes the camp.
    void SetLevel(int newLevel);
    /// Brings the camp, its labels' texts and its idle figure in line with the record.
    void RefreshCamp();

    /// Shows the camp exactly when the kind is available.
    void SetTroopAvailable();
    /// Writes all three labels.
    void InitTexts();
    void SetInfoText();
    void SetCostText();
    void SetCountText();
    /// Reddens the cost when one more copy would pass the cap, and the count when no copy is left.
    void SetColorTexts(int currentArmy, int maxArmy, Color white, Color red);
    void SetCampBasedOnLevel();

    /// The camp's idle figure stands there as long as a copy is left to take.
    void CheckCampTroopStart();
    void CheckCampTroopOnBeginDrag();
    void CheckCampTroopOnEndDrag() { CheckCampTroopStart(); }

private:
    const CampContent& content;
};

}  // namespace muster
