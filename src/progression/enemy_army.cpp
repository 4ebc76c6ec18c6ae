/*
 * Sums the counts of an army's entries and sorts a copy for display; the sort is stable, so
 * entries equal in rarity and count keep their order.
 */
#include "progression/enemy_army.h"

#include <algorithm>

namespace muster {

int CountTroops(const std::vector<ArmyValues>& army) {
    int count = 0;
    for (const ArmyValues& troops : army) count += troops.armyCount;
    return count;
}

std::vector<ArmyValues> InDisplayOrder(std::vector<ArmyValues> army) {
    std::ranges::stable_sort(army, {},
                             [](const ArmyValues& entry) { return std::pair(entry.rarity, entry.armyCount); });
    return army;
}

}  // namespace muster
