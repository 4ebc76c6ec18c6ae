#pragma once

#include <string>
#include <vector>

#include "state/army_text.h"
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
    /// The troops of `grid` that the camp grid could not hold whole, and so left out of the edited grid.
    std::vector<GridRecord> leftOut;

    /// Names the troops left out, as "the Knight at (9, 0), the Archer at (-10, 2)".
    std::string LeftOutText() const;
};

}  // namespace muster
