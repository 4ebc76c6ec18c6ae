/*
 * Converts armies to and from two compact texts: a grid of placed troops and a summary of kinds
 * with level and count. The readers split a text into pieces and pass them to a helper that
 * appends a record or reports a problem. Reading goes on after a problem, so a result can hold
 * usable records and an error together.
 */
#include "state/army_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"

namespace muster {

namespace {

/// How much of a bad piece an error quotes.
constexpr size_t kQuotedLength = 40;

template <typename Record>
void Report(ArmyText<Record>& text, std::string_view piece, std::string_view problem) {
    // Later problems are dropped, so the error names the earliest bad piece.
    if (text.IsSound()) text.error = fmt::format("\"{}\" {}", piece.substr(0, kQuotedLength), problem);
}

Army KindNamed(std::string_view name) {
    // Folds an unknown name into `None`, which leaves the callers one value to test.
    return KindFromName(name).value_or(Army::None);
}

ArmyValues MakeArmyValues(Army army, int level, int count) {
    return {.nameID = std::string(EnumName(army)),
            .army = army,
            .armyCount = count,
            .ArmyLevel = {level},
            .rarity = RarityOf(army)};
}

bool IsOnField(int coordinate) {
    return -kMaxCellCoordinate <= coordinate && coordinate <= kMaxCellCoordinate;
}

void ReadGridRecord(std::string_view piece, ArmyText<GridRecord>& grid) {
    // A piece starts with its own bar: "|-2|3|Archer" splits into "", "-2", "3" and "Archer". The
    // useful fields are therefore 1 to 3, and anything after them is ignored.
    const auto fields = Split(piece, '|');
    if (fields.size() < 4) return Report(grid, piece, "is not of the form |x|z|kind");
    const std::optional<int> x = ParseInt(fields[1]);
    const std::optional<int> z = ParseInt(fields[2]);
    if (!x || !z) return Report(grid, piece, "has a cell that is not two whole numbers");
    if (!IsOnField(*x) || !IsOnField(*z)) return Report(grid, piece, "lies outside the field");

    const GridRecord record{{*x, *z}, KindNamed(fields[3])};
    if (record.army == Army::None) return Report(grid, piece, "names no troop kind");
    // Compares primary cells only, not the area a troop covers. The earlier record keeps the cell.
    if (std::ranges::count(grid.records, record.cell, &GridRecord::cell) > 0) {
        return Report(grid, piece, "stands on another troop's cell");
    }
    grid.records.push_back(record);
}

void ReadSummaryEntry(std::string_view piece, ArmyText<ArmyValues>& summary) {
    const auto fields = Split(piece, ':');
    if (fields.size() < 3) return Report(summary, piece, "is not of the form kind:level:count");
    const std::optional<int> level = ParseInt(fields[1]);
    const std::optional<int> count = ParseInt(fields[2]);
    // A negative count is refused but zero passes. A level outside the range is not an error: it
    // is clamped below, so 0 becomes 1.
    if (!level || !count || *count < 0) return Report(summary, piece, "has a level or count that is not a number");

    const Army army = KindNamed(fields[0]);
    if (army != Army::None)
        summary.records.push_back(MakeArmyValues(army, std::clamp(*level, 1, kMaxTroopLevel), *count));
}

}  // namespace

ArmyText<GridRecord> ReadGrid(std::string_view grid) {
    ArmyText<GridRecord> result;
    const auto pieces = Split(grid, '.');
    if (!pieces.empty() && !pieces.front().empty()) Report(result, pieces.front(), "stands before the first \".\"");
    // A grid starts with ".", which leaves an empty piece in front; the records begin at index 1.
    for (size_t i = 1; i < pieces.size(); ++i) ReadGridRecord(pieces[i], result);
    return result;
}

std::string WriteGrid(std::span<const GridRecord> records) {
    std::string grid;
    for (const auto& [cell, army] : records) grid += fmt::format(".|{}|{}|{}", cell.x, cell.z, EnumName(army));
    return grid;
}

std::string DescribeTroops(std::span<const GridRecord> records) {
    std::string text;
    for (const auto& [cell, army] : records) {
        text += fmt::format("{}the {} at ({}, {})", text.empty() ? "" : ", ", EnumName(army), cell.x, cell.z);
    }
    return text;
}

ArmyText<ArmyValues> ReadSummary(std::string_view summary) {
    ArmyText<ArmyValues> result;
    const auto pieces = Split(summary, '|');
    // Entries end in "|", so the last piece is the remainder and is passed over. Writing the bound
    // as `i + 1` also keeps an empty list from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) ReadSummaryEntry(pieces[i], result);
    return result;
}

std::string WriteSummary(std::span<const ArmyValues> entries) {
    std::string summary;
    for (const ArmyValues& entry : entries) {
        summary += fmt::format("{}:{}:{}|", EnumName(entry.army), entry.GetArmyLevel(0), entry.armyCount);
    }
    return summary;
}

void CountTroop(std::vector<ArmyValues>& entries, Army army, int level) {
    const auto entry = std::ranges::find(entries, army, &ArmyValues::army);
    // New kinds go to the end, so entries keep the order in which kinds first turned up. For a
    // kind already listed, `level` is ignored.
    if (entry == entries.end()) {
        entries.push_back(MakeArmyValues(army, level, 1));
    } else {
        ++entry->armyCount;
    }
}

}  // namespace muster
