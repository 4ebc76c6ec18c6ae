#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/army.h"

namespace muster {

/// No grid reaches farther from the origin than this, in cells.
inline constexpr int kMaxCellCoordinate = 16;

/// One placed troop: its primary (bottom-left) cell and its kind.
struct GridRecord {
    CellID cell;
    Army army = Army::None;

    bool operator==(const GridRecord&) const = default;
};

/// What could be read of a text. The player's own saves are used as far as they go; a text from elsewhere (a level, an
/// opponent) is to be refused unless it is sound.
template <typename Record>
struct ArmyText {
    std::vector<Record> records;
    /// What is wrong with the first piece that was skipped; empty when the text is sound.
    std::string error;

    bool IsSound() const { return error.empty(); }
};

/// Reads a grid text such as ".|-2|3|Archer.|0|0|Knight". A record that is malformed, names no kind, lies beyond
/// `kMaxCellCoordinate` or repeats an earlier record's cell is skipped and reported.
ArmyText<GridRecord> ReadGrid(std::string_view grid);
std::string WriteGrid(std::span<const GridRecord> records);
/// Names troops for a person, as "the Knight at (9, 0), the Archer at (-10, 2)".
std::string DescribeTroops(std::span<const GridRecord> records);

/// Reads an army summary such as "Knight:3:2|Giant:1:1|" into entries with `nameID`, `army`, `rarity`, `armyCount` and
/// one `ArmyLevel`, held to the levels that exist. A malformed entry is skipped and reported; one of an unknown kind
/// is only skipped; whatever follows the last "|" is not read. `Army_Manager` adds the footprints.
ArmyText<ArmyValues> ReadSummary(std::string_view summary);
std::string WriteSummary(std::span<const ArmyValues> entries);

/// Counts one more troop in its kind's entry of a summary. A kind's first troop starts the entry and gives it its
/// level.
void CountTroop(std::vector<ArmyValues>& entries, Army army, int level);

}  // namespace muster
