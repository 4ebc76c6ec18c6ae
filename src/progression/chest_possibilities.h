#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/chests.h"

namespace muster {

/// The order in which the arena's random chests come: shuffled once per installation and stored, so that every player
/// gets the same chests over one pass and none can draw again by restarting.
struct ChestPossibilities {
    /// How many of `Chest_1` to `Chest_6` one pass holds.
    std::array<int, 6> amounts{};
    std::vector<ChestType> chestList;

    /// Loads the stored sequence, or builds and stores one.
    void Init();

    /// Builds `chestList` and returns its stored form.
    std::string GenerateSequence();

    void LoadSequence(std::string_view str);
};

}  // namespace muster
