#pragma once

#include "state/troop_kind.h"

namespace muster {

/// The authored rules and numbers of the game. Making one reads and checks them, and throws DataError.
struct GameContent {
    TroopRoster troops = LoadTroopRoster();
};

}  // namespace muster
