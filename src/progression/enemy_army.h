#pragma once

#include <vector>

#include "state/army.h"

namespace muster {

/// How many troops an army has.
int CountTroops(const std::vector<ArmyValues>& army);

/// An army as the panels list it: by rarity, then by count, both rising.
std::vector<ArmyValues> InDisplayOrder(std::vector<ArmyValues> army);

}  // namespace muster
