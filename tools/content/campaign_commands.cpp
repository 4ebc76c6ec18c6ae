/*
 * Lists the campaign's levels and sieges as tables, and turns a grid text into the JSON of a
 * level. The lists run the set-up checks first and return their verdict after printing. For a
 * draft, the grid is parsed, checked for overlaps, drawn as a formation and read back with the
 * game's own reader before levels are filled in. Input that fails on the way ends in a DataError,
 * so nothing is printed for it.
 */
#include "content/campaign_commands.h"

#include <fmt/ranges.h>

#include <map>
#include <nlohmann/json.hpp>

#include "app/game_content.h"
#include "engine/core/data.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "progression/campaign_tools.h"
#include "progression/enemy_army.h"
#include "progression/formation.h"
#include "state/footprint.h"

namespace muster::content {
namespace {

// Sums count times cost, so three troops of cost 4 add 12. Troop levels have no part in it.
int PowerOf(const std::vector<ArmyValues>& army, const TroopRoster& roster) {
    int power = 0;
    for (const ArmyValues& troops : army) power += troops.armyCount * roster[troops.army].armyCost;
    return power;
}

// Takes the siege by value because GetWaveCount answers for the current waveIndex, which the loop
// moves on.
std::vector<int> WaveSizes(SiegeValues siege) {
    std::vector<int> sizes;
    for (; siege.waveIndex < std::ssize(siege.Waves); ++siege.waveIndex) sizes.push_back(siege.GetWaveCount());
    return sizes;
}

/// A troop's cells must be its own, or the formation would draw one troop over another.
void RequireApart(const std::vector<GridRecord>& troops, const TroopRoster& roster) {
    std::map<std::pair<int, int>, const GridRecord*> owners;
    for (const GridRecord& troop : troops) {
        for (const CellID cell : Footprint(troop.cell, roster[troop.army].cellType).Cells()) {
            // try_emplace leaves an existing entry alone and returns it, so a taken cell yields
            // its first owner for the message. The pointers stay valid because the troops are not
            // changed meanwhile.
            const auto [owner, isFree] = owners.try_emplace({cell.x, cell.z}, &troop);
            if (isFree) continue;
            const GridRecord& other = *owner->second;
            throw DataError(fmt::format("the grid has the {} at ({}, {}) on the cells of the {} at ({}, {})",
                                        EnumName(troop.army), troop.cell.x, troop.cell.z, EnumName(other.army),
                                        other.cell.x, other.cell.z));
        }
    }
}

// A kind that the level lacks gives kUnsetLevel, the same value as a level nobody has set, so
// callers need one test for both.
int LevelOf(const LevelValues& level, Army army) {
    const auto entry = std::ranges::find(level.ArmyLevels, army, &ArmyValues::army);
    return entry == level.ArmyLevels.end() ? kUnsetLevel : entry->GetArmyLevel(0);
}

}  // namespace

bool ListLevels(const GameContent& content) {
    // A copy, because the content is const and the calls below take the list as one they may
    // change.
    std::vector<LevelValues> levels = content.progression.levels.levels;
    // The verdict is held back until the end, so a wrong set-up still gets its table.
    const bool isSound = CheckSetUpLevels(levels);
    PrintDifficulty(levels, content.troops);

    constexpr std::string_view kRow = "{:>3}  {:<20} {:<8} {:>6} {:>6} {:>10}\n";
    fmt::print(kRow, "", "level", "land", "troops", "power", "difficulty");
    // Numbers start at 1, as PrintLevelFromGrid expects them.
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

LevelDraft LevelFromGrid(const GameContent& content, std::string_view grid, const LevelValues* replaced) {
    const ArmyText<GridRecord> troops = ReadGrid(grid);
    if (!troops.IsSound()) throw DataError("the grid: " + troops.error);
    if (troops.records.empty()) throw DataError("the grid has no troop, and a level needs one");
    // Must come before the drawing, where two troops on one cell could no longer be told apart.
    RequireApart(troops.records, content.troops);

    LevelDraft draft{.formation = DrawFormation(troops.records, content.progression.levels.legend, content.troops),
                     .army = SetGridArmyGrouped(troops.records, content.troops)};
    // A trial read: the draft goes through JSON into the game's reader and the result is dropped.
    // Only an exception matters, and it is thrown again with the grid named as the cause.
    try {
        ReadFormation(DataNode::Parse(nlohmann::json(draft.formation).dump(), "formation"),
                      content.progression.levels.legend, content.troops);
    } catch (const DataError& error) {
        throw DataError(fmt::format("the grid makes a level that the game cannot read: {}", error.what()));
    }
    for (ArmyValues& entry : draft.army) {
        // Replaces whatever levels the grouping gave with a single one, taken from the replaced
        // level if that has the kind.
        entry.ArmyLevel = {replaced ? LevelOf(*replaced, entry.army) : kUnsetLevel};
        if (entry.GetArmyLevel(0) == kUnsetLevel) draft.unset.push_back(entry.army);
    }
    return draft;
}

void PrintLevelFromGrid(const GameContent& content, const std::string& grid, int replacedNumber) {
    const std::vector<LevelValues>& levels = content.progression.levels.levels;
    // Has to precede the indexing below. With 12 levels, 0 to 12 pass: 0 means a new level, and 12
    // reads index 11.
    if (replacedNumber < 0 || replacedNumber > std::ssize(levels))
        throw DataError(fmt::format("--level: there is no level {}; there are {}", replacedNumber, levels.size()));
    const LevelDraft draft = LevelFromGrid(content, grid, replacedNumber > 0 ? &levels[replacedNumber - 1] : nullptr);
    // The ordered variant keeps keys as inserted, so the formation is printed before the army and
    // the kinds stay in the draft's order.
    nlohmann::ordered_json level{{"formation", draft.formation}};
    for (const ArmyValues& entry : draft.army) level["army"][entry.nameID] = entry.GetArmyLevel(0);
    fmt::print("{}\n", level.dump(2));
    // The JSON is already printed by now, so a draft with unset levels is still delivered,
    // followed by the warning.
    if (draft.unset.empty()) return;
    std::vector<std::string_view> names;
    for (const Army army : draft.unset) names.push_back(EnumName(army));
    LogWarning(
        "Set the level of {} in \"army\": {} stands for a level that nobody has set, and content check "
        "refuses it.",
        fmt::join(names, ", "), kUnsetLevel);
}

}  // namespace muster::content
