/*
 * Prints tables of numbers by level for troop kinds taken from the loaded content. ListTroops
 * picks the kinds, in the order of the content or of the given names, and PrintKind writes a
 * heading and a row for each level. The upgrade columns come from ArmyStats_Manager, the others
 * from the kind's own stats.
 */
#include "content/troop_commands.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/game_content.h"
#include "engine/core/enum_names.h"
#include "state/army_stats_manager.h"

namespace muster::content {
namespace {

// The heading and the level rows share this format, so a new column has to be added here and in
// both calls.
constexpr std::string_view kRow = "{:>5} {:>6} {:>8} {:>8} {:>7} {:>6} {:>6} {:>7} {:>7}\n";

/// As the cards show it.
int Whole(float number) {
    // The cast drops the fraction: 12.9 becomes 12.
    return static_cast<int>(number);
}

void PrintKind(const TroopKind& kind) {
    const ArmyStats& stats = kind.stats;
    fmt::print("{} ({}): {}, {} power, {}\n", kind.name, EnumName(kind.army), EnumName(kind.rarity), kind.armyCost,
               EnumName(kind.cellType));
    fmt::print(kRow, "level", "copies", "health", "damage", "DPS", "hit s", "cards", "gold", "exp");
    for (int level = 1; level <= kMaxTroopLevel; ++level) {
        // The last level leads nowhere, so its three upgrade columns show 0 and the manager is not
        // asked.
        const bool hasNext = level < kMaxTroopLevel;
        const int index = level - 1;  // The numbers are kept from level 1 at index 0.
        fmt::print(kRow, level, stats.serverLevelsStats[index].armyCount, Whole(stats.GetHealth_Display(index)),
                   Whole(stats.GetDamage_Display(index)), Whole(stats.GetDPS_Display(index)),
                   fmt::format("{:.2f}", stats.GetAttackSpeed_Display(index)),
                   hasNext ? ArmyStats_Manager::GetCardsNeeded(kind.rarity, level) : 0,
                   hasNext ? ArmyStats_Manager::GetGoldNeeded(kind.rarity, level) : 0,
                   hasNext ? ArmyStats_Manager::GetExpPerLevel(level + 1) : 0);
    }
    fmt::print("\n");
}

}  // namespace

void ListTroops(const GameContent& content, const std::vector<std::string>& names) {
    if (names.empty()) {
        for (const TroopKind& kind : content.troops.kinds) PrintKind(kind);
        return;
    }
    for (const std::string& name : names) {
        const std::optional<Army> army = EnumFromName<Army>(name);
        // Names are checked one by one, so kinds before a bad name are already printed when this
        // throws.
        if (!army || *army == Army::None) throw std::runtime_error(name + " is no troop kind");
        PrintKind(content.troops[*army]);
    }
}

}  // namespace muster::content
