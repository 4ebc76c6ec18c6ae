/*
 * Picks troops greedily within the power cap, then sets them on the grid one by one. Recruiting
 * runs in three passes over one shared list, so that copies taken in an earlier pass still count
 * towards a kind's limit. The list is then sorted into the order of placing, which matters because
 * each troop takes the best place left by those before it.
 */
#include "playthrough/army_plan.h"

#include <algorithm>
#include <map>
#include <optional>

#include "army/army_manager.h"

namespace muster::playthrough {
namespace {

using Troops = std::vector<const ArmyInspector*>;

float Reach(const ArmyInspector* kind) {
    return kind->stats.serverBaseStats._attackDist;
}

bool IsRanged(const ArmyInspector* kind) {
    // The limit itself is still melee: a reach of 4 fights in front, 4.5 shoots.
    constexpr float kLongestMeleeReach = 4;
    return Reach(kind) > kLongestMeleeReach;
}

/// Adds troops, of the kinds that `wanted` accepts, until their power would pass `budget`. Returns that power.
template <class Wanted>
int Recruit(const Army_Manager& army, int budget, Troops& troops, const Wanted& wanted) {
    for (int power = 0;;) {
        // The highest level first; among equals, the kind that is least used so far.
        std::map<std::pair<int, long>, const ArmyInspector*> choices;
        for (const ArmyInspector& kind : army.GetArmyInspectorValues()) {
            const long copies = std::ranges::count(troops, &kind);
            if (!kind.isAvailable || copies >= kind.maxCount || power + kind.armyCost > budget || !wanted(&kind))
                continue;
            // The map's first key wins. At equal level, a kind of cost 2 with two copies has 4 as
            // its second part and loses to an unused kind of cost 5, which has 0. On equal keys
            // try_emplace keeps the kind that came first in the army's list.
            choices.try_emplace({-kind.level, copies * kind.armyCost}, &kind);
        }
        if (choices.empty()) return power;
        troops.push_back(choices.begin()->second);
        power += troops.back()->armyCost;
    }
}

/// The free place nearest to the middle of the foremost rank, from `front` back, that has one.
std::optional<CellRect> FindPlace(const CellRect& grid, const std::vector<CellID>& taken, CellType size, int front) {
    std::vector<CellID> cells = grid.Cells();
    // Higher x is further forward, and z is measured from the middle at 0. The sort is stable, so
    // z 1 and z -1 keep the order in which the grid lists them.
    std::ranges::stable_sort(cells, {}, [](CellID cell) { return std::pair(-cell.x, std::abs(cell.z)); });
    for (const CellID cell : cells) {
        const CellRect place = Footprint(cell, size);
        const std::vector<CellID> covered = place.Cells();
        const bool isFree = std::ranges::find_first_of(covered, taken) == covered.end();
        // The whole footprint is tested, not just its first cell, so a large troop cannot stick
        // out past `front`.
        if (isFree && grid.Contains(place) && place.topRightCell.x <= front) return place;
    }
    return std::nullopt;
}

}  // namespace

std::vector<GridRecord> PlanArmy(const Army_Manager& army, const CellRect& grid, float rangedShare) {
    Troops troops;
    // With a cap of 50 and a share of 0.4, shooters get up to 20. If they use 18, melee gets 32;
    // if melee uses 30, the last pass offers the remaining 2 to shooters again.
    int power = Recruit(army, RoundToInt(rangedShare * static_cast<float>(army.maxArmy)), troops, IsRanged);
    power += Recruit(army, army.maxArmy - power, troops, std::not_fn(IsRanged));
    Recruit(army, army.maxArmy - power, troops, IsRanged);
    // Melee keys are negative health and shooters' keys are positive reach, so melee is placed
    // first. Healths 300 and 100 with reaches 6 and 9 sort as -300, -100, 6, 9.
    std::ranges::stable_sort(troops, {}, [](const ArmyInspector* kind) {
        return IsRanged(kind) ? Reach(kind) : -kind->stats.serverLevelsStats.front()._health;
    });

    std::vector<GridRecord> plan;
    std::vector<CellID> taken;
    for (const ArmyInspector* kind : troops) {
        constexpr int kMeleeRanks = 3;
        // Keeps the three foremost ranks from shooters: with the grid's edge at x 7 they start at
        // x 4. Melee may still spill further back.
        const int front = grid.topRightCell.x - (IsRanged(kind) ? kMeleeRanks : 0);
        const std::optional<CellRect> place = FindPlace(grid, taken, kind->cellType, front);
        // Leaves out only this troop; a smaller one later in the list may still fit.
        if (!place) continue;
        std::ranges::copy(place->Cells(), std::back_inserter(taken));
        plan.push_back({place->bottomLeftCell, kind->army});
    }
    return plan;
}

}  // namespace muster::playthrough
