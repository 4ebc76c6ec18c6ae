#pragma once

#include <vector>

#include "state/army_text.h"
#include "state/footprint.h"

namespace muster {

class Army_Manager;

}  // namespace muster

namespace muster::playthrough {

/// The army that a sensible player would field without looking at the enemy: the highest levels at hand up to the power
/// cap, about `rangedShare` of it shooting, the toughest in front and the longest reach at the back.
std::vector<GridRecord> PlanArmy(const Army_Manager& army, const CellRect& grid, float rangedShare);

}  // namespace muster::playthrough
