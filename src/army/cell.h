#pragma once

#include <vector>

#include "army/troop_object.h"
#include "state/footprint.h"

namespace muster {

/// One cell of a grid and the troop that covers it.
struct Cell {
    CellID cellID;
    Handle<TroopObject> troop_TR;
    /// All the cells that the troop covers.
    CellRect CellsCorners;

    bool IsEmpty() const { return !troop_TR; }
    bool IsPrimary() const { return troop_TR && cellID == CellsCorners.bottomLeftCell; }
};

/// Cells in the order in which they were made: those of the camp grid, or of a siege wave's square.
class CellGrid {
public:
    /// Appends the cells of `corners` that are missing, row by row.
    void Grow(const CellRect& corners);

    /// The cell at these coordinates, or null.
    const Cell* GetCellValues(CellID cellID) const;
    bool CheckIfCellAlreadyExists(CellID cellID) const { return GetCellValues(cellID) != nullptr; }
    /// The cell nearest to a point of the ground; of several, the first. The grid must have cells.
    const Cell& GetGridCellBasedOnPointer(Vec2 point) const;

    bool CellIsAvailable(CellID cellID) const;
    /// Whether every one of these cells exists and is empty.
    bool CheckCellsAvailability(const CellRect& footprint) const;
    /// Marks the cells of `troop`, were it standing at `troopPos`, as covered by it or as empty.
    void SetCellsAreEmpty(TroopObject& troop, Vec3 troopPos, bool isEmpty);

    std::vector<Cell> cells;
};

}  // namespace muster
