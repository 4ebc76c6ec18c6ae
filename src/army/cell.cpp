/*
 * Keeps a grid as a plain list of cells and records which troop covers which of them. Queries
 * search the list, so they work for a grid of any shape.
 */
#include "army/cell.h"

#include <algorithm>

namespace muster {

void CellGrid::Grow(const CellRect& corners) {
    for (const CellID cellID : corners.Cells()) {
        if (!CheckIfCellAlreadyExists(cellID)) cells.push_back({cellID});
    }
}

const Cell* CellGrid::GetCellValues(CellID cellID) const {
    const auto cell = std::ranges::find(cells, cellID, &Cell::cellID);
    return cell == cells.end() ? nullptr : &*cell;
}

const Cell& CellGrid::GetGridCellBasedOnPointer(Vec2 point) const {
    // Squared distances order the cells just as true distances would, without the root.
    return *std::ranges::min_element(
        cells, {}, [&](const Cell& cell) { return SqrMagnitude(Vec2(cell.cellID.x, cell.cellID.z) - point); });
}

bool CellGrid::CellIsAvailable(CellID cellID) const {
    const Cell* cell = GetCellValues(cellID);
    return cell && cell->IsEmpty();
}

bool CellGrid::CheckCellsAvailability(const CellRect& footprint) const {
    // A cell that does not exist is not available, so a footprint reaching over the edge is
    // refused.
    return std::ranges::all_of(footprint.Cells(), [this](CellID cellID) { return CellIsAvailable(cellID); });
}

void CellGrid::SetCellsAreEmpty(TroopObject& troop, Vec3 troopPos, bool isEmpty) {
    // Uses the position passed in, not the troop's own, so a place can be cleared after the troop
    // has left it.
    const CellRect footprint = FootprintAt(troopPos, troop.kind.cellType);
    for (Cell& cell : cells) {
        if (!footprint.Contains({cell.cellID, cell.cellID})) continue;
        // Replaces the whole cell, so emptying it drops the recorded footprint along with the
        // troop.
        cell = isEmpty ? Cell{cell.cellID} : Cell{cell.cellID, &troop, footprint};
    }
}

}  // namespace muster
