/*
 * Converts between the cells a troop covers and its position, which is the centre of those cells.
 * Everything starts from the corner offset of a cell type: `Footprint` adds it to the primary
 * cell, `FootprintAt` works back from a centre, and `GetLocalGrid` lists the cells relative to
 * that centre. One cell is one unit wide, with cell centres on whole coordinates.
 */
#include "state/footprint.h"

#include <algorithm>

namespace muster {

Vec3 CellRect::Center() const {
    return Vec3(bottomLeftCell.x + topRightCell.x, 0, bottomLeftCell.z + topRightCell.z) * 0.5f;
}

bool CellRect::Contains(const CellRect& other) const {
    return other.bottomLeftCell.x >= bottomLeftCell.x && other.bottomLeftCell.z >= bottomLeftCell.z &&
           other.topRightCell.x <= topRightCell.x && other.topRightCell.z <= topRightCell.z;
}

std::vector<CellID> CellRect::Cells() const {
    std::vector<CellID> cells;
    for (int z = bottomLeftCell.z; z <= topRightCell.z; ++z) {
        for (int x = bottomLeftCell.x; x <= topRightCell.x; ++x) cells.push_back({x, z});
    }
    return cells;
}

CellRect CellRect::Squared() const {
    const int low = std::min(bottomLeftCell.x, bottomLeftCell.z);
    const int high = std::max(topRightCell.x, topRightCell.z);
    // Cells (2, 5) to (3, 9) become (2, 2) to (9, 9).
    return {{low, low}, {high, high}};
}

CellID GetCornerOffset(CellType cellType) {
    switch (cellType) {
        case CellType::_2x1: return {1, 0};
        case CellType::_2x2: return {1, 1};
        case CellType::_3x3: return {2, 2};
        case CellType::_4x4: return {3, 3};
        // Here `none` counts as a single cell; it is `GetLocalGrid` that gives it no cells.
        default: return {0, 0};
    }
}

std::vector<LocalCell> GetLocalGrid(CellType cellType) {
    if (cellType == CellType::none) return {};
    const CellRect footprint = Footprint({0, 0}, cellType);
    const Vec3 center = footprint.Center();
    std::vector<LocalCell> offsets;
    // For `_2x1` the centre is (0.5, 0), so the offsets are (-0.5, 0) and (0.5, 0).
    for (const CellID cell : footprint.Cells()) offsets.push_back({cell.x - center.x, cell.z - center.z});
    return offsets;
}

CellRect Footprint(CellID primary, CellType cellType) {
    const CellID offset = GetCornerOffset(cellType);
    return {primary, {primary.x + offset.x, primary.z + offset.z}};
}

CellRect FootprintAt(Vec3 position, CellType cellType) {
    // The centre of a footprint at the origin is the way from primary cell to troop centre. A
    // `_2x2` troop at (3.5, 4.5) gives (3, 4), and so covers (3, 4) to (4, 5).
    const Vec3 primary = position - Footprint({0, 0}, cellType).Center();
    return Footprint({RoundToInt(primary.x), RoundToInt(primary.z)}, cellType);
}

int MinDistanceIndex(Vec3 targetPos, Vec3 hitPoint, const std::vector<LocalCell>& localCells) {
    // Subtracting the points first keeps equal distances exactly equal.
    const Vec3 apart = targetPos - hitPoint;
    const auto distance = [&](const LocalCell& cell) { return SqrMagnitude(apart + cell.Offset()); };
    return static_cast<int>(std::ranges::min_element(localCells, {}, distance) - localCells.begin());
}

Vec3 SetGetOffSet(Vec3 targetPos, Vec3 hitPoint, CellType cellType) {
    const std::vector<LocalCell> offsets = GetLocalGrid(cellType);
    // The index refers to this same list, so its order matters. For `none` the list is empty and
    // `at` throws.
    return offsets.at(MinDistanceIndex(targetPos, hitPoint, offsets)).Offset();
}

}  // namespace muster
