#pragma once

#include <boost/describe/enum.hpp>

namespace muster {

/// The mode that started the current battle.
BOOST_DEFINE_ENUM_CLASS(GameMode, None, Arena_Mode, Siege_Mode, Levels_Mode)

/// How a battle ended, seen from the player's side.
BOOST_DEFINE_ENUM_CLASS(BattleResult, Win, Draw, Defeat)

}  // namespace muster
