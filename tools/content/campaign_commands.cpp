#include "content/campaign_commands.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/game_content.h"
#include "engine/core/enum_names.h"
#include "progression/campaign_tools.h"
#include "progression/enemy_army.h"

namespace muster::content {
namespace {

int PowerOf(const std::vector<ArmyValues>& army, const TroopRoster& roster) {
    int power = 0;
    for (const ArmyValues& troops : army) power += troops.armyCount * roster[troops.army].armyCost;
    return power;
}

std::vector<int> WaveSizes(SiegeValues siege) {
    std::vector<int> sizes;
    for (; siege.waveIndex < std::ssize(siege.Waves); ++siege.waveIndex) sizes.push_back(siege.GetWaveCount());
    return sizes;
}

}  // namespace

bool ListLevels(const GameContent& content) {
    std::vector<LevelValues> levels = content.progression.levels.levels;
    const bool isSound = CheckSetUpLevels(levels);
    PrintDifficulty(levels, content.troops);

    constexpr std::string_view kRow = "{:>3}  {:<20} {:<8} {:>6} {:>6} {:>10}\n";
    fmt::print(kRow, "", "level", "land", "troops", "power", "difficulty");
    for (int number = 1; const LevelValues& level : levels) {
        fmt::print(kRow, number++, level.name, EnumName(level.environmentType), CountTroops(level.ArmyLevels),
                   PowerOf(level.ArmyLevels, content.troops), level.displayDifficulty);
    }
    return isSound;
}

bool ListSieges(const GameContent& content) {
    const std::vector<SiegeValues>& sieges = content.progression.sieges.sieges;
    const bool isSound = CheckSetUpSieges(sieges);

    constexpr std::string_view kRow = "{:>3}  {:<20} {:>6} {:>6} {:>7}  {}\n";
    fmt::print(kRow, "", "siege", "troops", "power", "minutes", "waves");
    for (int number = 1; const SiegeValues& siege : sieges) {
        fmt::print(kRow, number++, siege.displayName, siege.totalTroops, PowerOf(siege.ArmyLevels, content.troops),
                   siege.attackMinutes, WaveSizes(siege));
    }
    return isSound;
}

void PrintLevelFromGrid(const GameContent& content, const std::string& grid) {
    const ArmyText<GridRecord> troops = ReadGrid(grid);
    if (!troops.IsSound()) throw std::runtime_error(troops.error);

    nlohmann::ordered_json level;
    level["formation"] = DrawFormation(troops.records, content.progression.levels.legend, content.troops);
    for (const ArmyValues& entry : SetGridArmyGrouped(troops.records, content.troops)) {
        level["army"][entry.nameID] = entry.GetArmyLevel(0);
    }
    fmt::print("{}\n", level.dump(2));
}

}  // namespace muster::content
