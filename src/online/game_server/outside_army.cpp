/*
 * Checks an army received as two texts against each other and returns its entries with the counts
 * found on the grid.
 */
#include "online/game_server/outside_army.h"

#include <algorithm>

#include "state/army_text.h"
#include "state/troop_kind.h"

namespace muster {
namespace {

// Coordinates run from minus to plus the maximum, zero included: a maximum of 2 would give 5 by 5,
// or 25 cells.
constexpr int kCellCount = (2 * kMaxCellCoordinate + 1) * (2 * kMaxCellCoordinate + 1);

bool IsSoundSummary(std::string_view summary, const std::vector<ArmyValues>& entries) {
    long troops = 0;
    for (const ArmyValues& entry : entries) troops += entry.armyCount;
    // The reader skips or mends what it cannot use, and then the text does not come back as it was.
    return troops <= kCellCount && entries.size() <= kKindCount && WriteSummary(entries) == summary;
}

}  // namespace

std::optional<std::vector<ArmyValues>> ReadOutsideArmy(std::string_view grid, std::string_view summary,
                                                       const TroopRoster& roster) {
    // Counting the dots first refuses an oversized text before it is parsed.
    if (std::ranges::count(grid, '.') > kCellCount) return std::nullopt;
    auto [troops, gridError] = ReadGrid(grid);
    const std::vector<ArmyValues> entries = ReadSummary(summary).records;
    if (!gridError.empty() || troops.empty() || !IsSoundSummary(summary, entries)) return std::nullopt;

    std::vector<ArmyValues> army;
    for (const ArmyValues& entry : entries) {
        // Each entry removes its troops from the list, so a repeated kind counts 0 the second time
        // and is not added again.
        const auto count = std::erase_if(troops, [&](const GridRecord& troop) { return troop.army == entry.army; });
        if (count > 0) army.push_back(roster.Values(entry.army, entry.GetArmyLevel(0), static_cast<int>(count)));
    }
    // Troops left over are of a kind that the summary does not list, and one of them is enough to
    // refuse the whole army.
    return troops.empty() ? std::optional(army) : std::nullopt;
}

}  // namespace muster
