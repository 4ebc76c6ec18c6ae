#pragma once

#include <vector>

#include "engine/core/math.h"
#include "state/army.h"

namespace muster {

/// The offset of one footprint cell from the troop's centre.
struct LocalCell {
    float xPos = 0;
    float zPos = 0;

    Vec3 Offset() const { return {xPos, 0, zPos}; }
};

/// A rectangle of cells, both corners included.
struct CellRect {
    CellID bottomLeftCell;
    CellID topRightCell;

    int Width() const { return topRightCell.x - bottomLeftCell.x + 1; }
    int Depth() const { return topRightCell.z - bottomLeftCell.z + 1; }
    Vec3 Center() const;
    bool Contains(const CellRect& other) const;
    /// Its cells row by row from the lowest z, each row by rising x.
    std::vector<CellID> Cells() const;
    /// The smallest rectangle from (m, m) to (M, M) that holds this one.
    CellRect Squared() const;

    bool operator==(const CellRect&) const = default;
};
BOOST_DESCRIBE_STRUCT(CellRect, (), (bottomLeftCell, topRightCell))

/// A footprint's top-right cell minus its primary, bottom-left, cell.
CellID GetCornerOffset(CellType cellType);

/// A footprint's cells row by row, the primary cell first. Empty for `none`.
std::vector<LocalCell> GetLocalGrid(CellType cellType);

/// The cells that a troop covers with its primary cell at `primary`.
CellRect Footprint(CellID primary, CellType cellType);
/// The cells that a troop covers when it stands at `position`.
CellRect FootprintAt(Vec3 position, CellType cellType);

/// Which of a troop's cells is nearest to `hitPoint` when it stands at `targetPos`; of several, the first.
int MinDistanceIndex(Vec3 targetPos, Vec3 hitPoint, const std::vector<LocalCell>& localCells);
/// That cell's offset from the troop's centre.
Vec3 SetGetOffSet(Vec3 targetPos, Vec3 hitPoint, CellType cellType);

}  // namespace muster
