#pragma once

#include <map>
#include <string>
#include <vector>

#include "state/army_text.h"

// A formation is an army drawn in letters, one a cell, as the player faces it: the first row is its front rank, "." is
// an empty cell, and a large troop fills every cell that it covers.

namespace muster {

class DataNode;
struct TroopRoster;

/// The troop kind that each letter stands for.
using FormationLegend = std::map<char, Army>;

/// Reads a formation onto cells around the origin, facing +x. Throws `DataError`.
std::vector<GridRecord> ReadFormation(const DataNode& rows, const FormationLegend& legend, const TroopRoster& roster);

/// Draws troops as the rows that `ReadFormation` reads.
std::vector<std::string> DrawFormation(const std::vector<GridRecord>& troops, const FormationLegend& legend,
                                       const TroopRoster& roster);

}  // namespace muster
