/*
 * Looks up a kind's battle numbers, prices its upgrades and derives its higher levels from the
 * first. The price tables start at index 0 while levels start at 1, so each price lookup shifts
 * the level before `at` checks the index. `SetServerLevelsStats` uses `Grown` to scale a copy of
 * the first level.
 */
#include "state/army_stats_manager.h"

#include <cmath>

#include "state/upgrade_costs.h"

namespace muster {
namespace {

// Works on its own copy, so the caller's first level stays as it was. Amounts round to whole
// numbers: damage 10 at factor 1.69 gives 16.9, stored as 17.
ServerLevelStats Grown(ServerLevelStats stats, float factor) {
    const auto grow = [factor](float& amount) { amount = std::nearbyint(amount * factor); };
    for (float* amount :
         {&stats._health, &stats.damageIncreaseAmount, &stats.maxDamageIncreaseAmount, &stats.firstDamageBoost,
          &stats.frenzyDamageBoost, &stats.counterTroopDamageBoost, &stats.healthIncrease}) {
        grow(*amount);
    }
    for (float& amount : stats.damage) grow(amount);
    for (float& amount : stats.DOTAmount) grow(amount);
    return stats;
}

}  // namespace

const ArmyStats* ArmyStats_Manager::GetArmyStats(std::string_view nameID) const {
    const std::optional<Army> army = KindFromName(nameID);
    return army ? &GetArmyStats(*army) : nullptr;
}

int ArmyStats_Manager::GetCardsNeeded(Rarity rarity, int level) {
    switch (rarity) {
        case Rarity::Common: return CardsGold_Common::cardsPerLevel.at(level - 1);
        case Rarity::Rare: return CardsGold_Rare::cardsPerLevel.at(level - 1);
        case Rarity::Epic: return CardsGold_Epic::cardsPerLevel.at(level - 1);
        case Rarity::Legendary: return CardsGold_Legendary::cardsPerLevel.at(level - 1);
        default: return 0;
    }
}

int ArmyStats_Manager::GetGoldNeeded(Rarity rarity, int level) {
    return rarity == Rarity::None ? 0 : CardsGold::goldPerLevel.at(level - 1);
}

int ArmyStats_Manager::GetExpPerLevel(int level) {
    // The first entry belongs to reaching level 2, so level 1 has none.
    return ExpPerLevel::expPerLevel.at(level - 2);
}

void ArmyStats_Manager::SetServerLevelsStats(std::span<ServerLevelStats> levels, float growth) {
    for (size_t index = 1; index < levels.size(); ++index) {
        const int armyCount = levels[index].armyCount;
        // Growing from the first level instead of the previous one keeps rounding errors from
        // adding up. The assignment replaces the whole record, hence the saved `armyCount`.
        levels[index] = Grown(levels.front(), std::pow(growth, static_cast<float>(index)));
        levels[index].armyCount = armyCount;
    }
}

}  // namespace muster
