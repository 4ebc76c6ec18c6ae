#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/army.h"

namespace muster {

class Army_Manager;
struct ArmyStats;

/// The kinds of number that describe a special ability.
BOOST_DEFINE_ENUM_CLASS(DisplaySAVarID, NONE, DAMAGE_BOOST, DAMAGE_REDUCE_PERCENT, DAMAGE, DOT_DAMAGE, DOT_SECONDS,
                        DAMAGE_INCR_AMOUNT, DAMAGE_INCR_MAX, DAMAGE_REFLECT_PERCENT, SPEED_BOOST, DAMAGE_BLOCK_COUNTER,
                        ATTACK_SPEED_BOOST_PERCENT, DAMAGE_HEALTH_PERCENT, HEALTH_AMOUNT, LIFE_STEAL_PERCENT)

/// One line of an ability's description.
struct DisplaySAVar {
    DisplaySAVarID variableID = DisplaySAVarID::NONE;
    std::string variableValue;
    /// What the next level adds, as a `GainText`; empty when it adds nothing.
    std::string increaseVariableValue;
};

struct DisplaySA {
    std::vector<DisplaySAVar> variables;
};

/// The icon and the title of a line.
struct DisplaySAVarInfo {
    std::string sprite;
    std::string title;
};

/// The green "+gain" that follows a number on a troop's card. A number that falls keeps its minus instead.
std::string GainText(std::string_view gain);

/// The lines of a kind's ability at `level` (from 1); nothing for a kind without one.
std::optional<DisplaySA> DescribeAbility(const ArmyStats& stats, int level);

/// Turns a kind's special ability into the labelled numbers that its card shows.
class DisplaySA_Manager {
public:
    explicit DisplaySA_Manager(const Army_Manager& army_Manager) : army_Manager(army_Manager) {}

    /// The lines at the kind's saved level.
    std::optional<DisplaySA> GetDisplaySABasedOnID(Army army) const;
    static std::optional<DisplaySAVarInfo> GetDisplaySAVarInfo(DisplaySAVarID id);
    /// The name of the ability's icon; empty for `None`.
    static std::string GetDisplaySASprite(AbillityDisplay ability);

private:
    const Army_Manager& army_Manager;
};

}  // namespace muster
