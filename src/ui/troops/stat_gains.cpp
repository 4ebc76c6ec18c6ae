/*
 * Compares a kind's statistics at two neighbouring levels and marks the tiles whose values differ.
 * ChangesAfter compares and writes the texts, while the two public functions choose the pair of
 * levels and whether the number is rewritten. Neither turns a tile back, so the sheet must be
 * reset before it shows another kind or level.
 */
#include "ui/troops/stat_gains.h"

#include "army/display_sa_manager.h"
#include "state/troop_kind.h"
#include "ui/kit/theme.h"
#include "ui/kit/troop_widgets.h"

namespace muster {
namespace {

/// A statistic that changes between two levels.
struct Change {
    StatTile* tile;
    std::string from;
    std::string by;
};

// The cast cuts off the fraction, so 12.9 reads 12.
std::string WholeText(float number) {
    return std::to_string(static_cast<int>(number));
}

std::string TenfoldText(float number) {
    return WholeText(number * 10);
}

/// What changes from `level` to the next.
std::vector<Change> ChangesAfter(const StatSheet& sheet, const ArmyStats& stats, int level) {
    std::vector<Change> changes;
    const auto compare = [&](StatTile* tile, auto valueAt, std::string (*write)(float)) {
        // Levels count from 1 and the statistics from 0, so level 3 compares index 2 with index 3.
        // `level` must therefore have a next level.
        const float from = std::invoke(valueAt, stats, level - 1);
        const float to = std::invoke(valueAt, stats, level);
        if (to != from) changes.push_back({tile, write(from), write(to - from)});
    };
    const auto copies = [](const ArmyStats& of, int index) { return of.serverLevelsStats.at(index).armyCount; };
    compare(sheet.availability, copies, WholeText);
    compare(sheet.damage, &ArmyStats::GetDamage_Display, WholeText);
    compare(sheet.dps, &ArmyStats::GetDPS_Display, WholeText);
    compare(sheet.health, &ArmyStats::GetHealth_Display, WholeText);
    compare(sheet.hitSpeed, &ArmyStats::GetAttackSpeed_Display, RealText);
    compare(sheet.speed, &ArmyStats::GetMovementSpeed_Display, TenfoldText);
    return changes;
}

}  // namespace

void ShowNextLevelGains(StatSheet& sheet, const TroopKind& kind, int level) {
    for (const Change& change : ChangesAfter(sheet, kind.stats, level)) {
        change.tile->value->text = change.from + GainText(change.by);
        change.tile->SetChanged(true);
    }
}

void MarkLastLevelGains(StatSheet& sheet, const TroopKind& kind, int level) {
    // Level 3 compares indices 1 and 2. `level` must be at least 2, since 1 would read index -1.
    for (const Change& change : ChangesAfter(sheet, kind.stats, level - 1)) change.tile->SetChanged(true);
}

}  // namespace muster
