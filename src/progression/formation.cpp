/*
 * Converts an army between rows of letters and troops on cells. Rows run against x and columns
 * along z, so the top row has the highest x. Reading scans from the top left: a letter still
 * standing there is the corner of a new troop, whose footprint is rubbed out at once so that it
 * counts only once. Drawing covers just the area that the troops span, so reading a drawing back
 * keeps their layout but centres it on the origin.
 */
#include "progression/formation.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "engine/core/data.h"
#include "state/footprint.h"
#include "state/troop_kind.h"

namespace muster {
namespace {

constexpr char kEmpty = '.';

/// Rubs out the troop whose first letter stands at `row` and `column`; false if its letters do not fill its footprint.
bool TakeFootprint(std::vector<std::string>& rows, int row, int column, CellID reach) {
    // Copied first, because the loop overwrites this very cell.
    const char letter = rows[row][column];
    if (row + reach.x >= std::ssize(rows) || column + reach.z >= std::ssize(rows[row])) return false;
    for (int r = row; r <= row + reach.x; ++r) {
        for (int c = column; c <= column + reach.z; ++c) {
            // Tests and clears in one step. A mismatch leaves the rows partly rubbed out, so the
            // scan must not go on after false.
            if (std::exchange(rows[r][c], kEmpty) != letter) return false;
        }
    }
    return true;
}

}  // namespace

std::vector<GridRecord> ReadFormation(const DataNode& node, const FormationLegend& legend, const TroopRoster& roster) {
    auto rows = node.As<std::vector<std::string>>();
    const int depth = static_cast<int>(rows.size());
    const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    node.Require(std::ranges::all_of(rows, [&](const std::string& row) { return std::ssize(row) == width; }),
                 "must have rows of one length");
    // That many cells reach from minus the limit to plus the limit, so no centred cell can pass
    // it.
    node.Require(std::max(depth, width) <= 2 * kMaxCellCoordinate + 1, "is larger than the largest grid");

    std::vector<GridRecord> troops;
    for (int row = 0; row < depth; ++row) {
        for (int column = 0; column < width; ++column) {
            const char letter = rows[row][column];
            if (letter == kEmpty) continue;
            const auto fail = [&](std::string_view problem) {
                node.Fail(fmt::format("has '{}' in row {}, column {}, {}", letter, row + 1, column + 1, problem));
            };
            if (!legend.contains(letter)) fail("which is not in the legend");
            const Army kind = legend.at(letter);
            const CellID reach = GetCornerOffset(roster[kind].cellType);
            if (!TakeFootprint(rows, row, column, reach)) fail("which does not fill its footprint");
            // A troop's cell is its corner of lowest x and z, but the scan meets the corner of
            // highest x, hence the reach.x taken off. In a 4 by 4 drawing, a troop of reach (1, 1)
            // found at row 0, column 1 gets x = 1 - 0 - 1 = 0 and z = 1 - 2 = -1.
            troops.push_back({{(depth - 1) / 2 - row - reach.x, column - width / 2}, kind});
        }
    }
    node.Require(!troops.empty(), "has no troop");
    return troops;
}

std::vector<std::string> DrawFormation(const std::vector<GridRecord>& troops, const FormationLegend& legend,
                                       const TroopRoster& roster) {
    // Without a troop, low and high would keep their extreme start values and give no usable size.
    if (troops.empty()) return {};
    CellID low{INT_MAX, INT_MAX};
    CellID high{INT_MIN, INT_MIN};
    for (const auto& [cell, kind] : troops) {
        const CellID reach = GetCornerOffset(roster[kind].cellType);
        low = {std::min(low.x, cell.x), std::min(low.z, cell.z)};
        high = {std::max(high.x, cell.x + reach.x), std::max(high.z, cell.z + reach.z)};
    }

    std::vector rows(high.x - low.x + 1, std::string(high.z - low.z + 1, kEmpty));
    for (const auto& [cell, kind] : troops) {
        const CellID reach = GetCornerOffset(roster[kind].cellType);
        // The legend must have a letter for each kind drawn. If several letters name one kind, the
        // first in letter order is used.
        const char letter = std::ranges::find(legend, kind, &FormationLegend::value_type::second)->first;
        for (int x = cell.x; x <= cell.x + reach.x; ++x) {
            std::fill_n(rows[high.x - x].begin() + (cell.z - low.z), reach.z + 1, letter);
        }
    }
    return rows;
}

}  // namespace muster
