#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

namespace muster {

class ArmyInspector;

/// The orders of the upgrade grid, in the sequence in which its button steps through them.
BOOST_DEFINE_ENUM_CLASS(OrderBy, Rarity, RarityDescending, Cost, Level)

/// The records in that order. Unlocked kinds always come first; ties go by rarity, then by how the kind is unlocked.
std::vector<const ArmyInspector*> OrderByList(const std::vector<ArmyInspector>& records, OrderBy orderBy);

}  // namespace muster
