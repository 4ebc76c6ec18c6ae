#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "state/army.h"

namespace muster {

struct TroopRoster;

/// The entries of an army that came over the network as a grid text and a summary, counted as they stand on the grid.
/// Nothing unless it is fit to be placed: both texts well-formed, at least one troop and no more than there are cells,
/// every troop on the field and of a kind that the summary gives a level from 1 to 13.
std::optional<std::vector<ArmyValues>> ReadOutsideArmy(std::string_view grid, std::string_view summary,
                                                       const TroopRoster& roster);

}  // namespace muster
