#pragma once

#include <string>

#include "state/footprint.h"

namespace muster {

/// The designers' switches for laying out a level's army in the camp.
struct LevelEditing {
    /// The grid starts empty, the power cap and the copy limits do not apply, and nothing is saved.
    bool setLevels = false;
    /// The grid starts with `grid`, and takes its size unless `refreshGridSize` is set.
    bool editLevel = false;
    bool refreshGridSize = false;
    /// The grid text of the level being edited.
    std::string grid;
    /// The size of the grid for a new level.
    CellRect corners{{-8, -8}, {8, 8}};
};

}  // namespace muster
