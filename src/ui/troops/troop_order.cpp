/*
 * Sorts pointers by a tuple of keys in ascending order; they point into `records`, so that vector
 * must outlive the result and not be resized.
 */
#include "ui/troops/troop_order.h"

#include <algorithm>
#include <tuple>

#include "army/army_inspector.h"

namespace muster {
namespace {

int LeadingKey(const ArmyInspector& record, OrderBy orderBy) {
    switch (orderBy) {
        case OrderBy::RarityDescending: return -static_cast<int>(record.rarity);
        case OrderBy::Cost: return record.armyCost;
        case OrderBy::Level: return -record.level;
        // Rarity needs no leading key, as the tuple compares it next.
        default: return 0;
    }
}

}  // namespace

std::vector<const ArmyInspector*> OrderByList(const std::vector<ArmyInspector>& records, OrderBy orderBy) {
    std::vector<const ArmyInspector*> sorted;
    sorted.reserve(records.size());
    for (const ArmyInspector& record : records) sorted.push_back(&record);
    std::ranges::stable_sort(sorted, {}, [orderBy](const ArmyInspector* record) {
        // False sorts before true, which puts unlocked kinds first. By level, key -5 places level
        // 5 ahead of level 2.
        return std::tuple(!record->isAvailable, LeadingKey(*record, orderBy), record->rarity,
                          -static_cast<int>(record->rewardSystem), record->rewardIndex);
    });
    return sorted;
}

}  // namespace muster
