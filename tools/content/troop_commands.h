#pragma once

#include <string>
#include <vector>

// The subcommand for tuning the troops' numbers (docs/troops.md). It prints to standard output.

namespace muster {

struct GameContent;

}  // namespace muster

namespace muster::content {

/// Prints, for each named kind or for all, its rarity, cost and footprint, then a row a level: the copies that may be
/// placed, the numbers that the cards show, and the cards, gold and experience that the next level takes. Throws for
/// a name that is no kind.
void ListTroops(const GameContent& content, const std::vector<std::string>& names);

}  // namespace muster::content
