#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace muster {

/// Finds the discs near a point of the ground. The discs are sorted by cell, row after row, so a query reads a few
/// unbroken runs of memory. Once its buffers have grown, rebuilding allocates nothing.
class NeighbourGrid {
public:
    struct Disc {
        Vec2 position;
        float radius;
        int id;
    };

    void Rebuild(std::span<const Disc> discs);

    /// Calls `visit(disc, offset, squaredDistance)` for each disc that comes within `reach` of `centre`.
    template <class Visitor>
    void ForEachWithin(Vec2 centre, float reach, Visitor visit) const {
        if (sorted.empty()) return;
        const glm::ivec2 first = CellOf(centre - (reach + largestRadius));
        const glm::ivec2 last = CellOf(centre + (reach + largestRadius));
        for (int row = first.y; row <= last.y; ++row) {
            const int end = cellStart[row * cells.x + last.x + 1];
            for (int index = cellStart[row * cells.x + first.x]; index < end; ++index) {
                const Disc& disc = sorted[index];
                const Vec2 offset = disc.position - centre;
                const float squaredDistance = glm::dot(offset, offset);
                const float limit = reach + disc.radius;
                if (squaredDistance <= limit * limit) visit(disc, offset, squaredDistance);
            }
        }
    }

private:
    void Cover(std::span<const Disc> discs);

    glm::ivec2 CellOf(Vec2 point) const {
        const Vec2 cell = (point - corner) * cellsPerUnit;
        return {std::clamp(static_cast<int>(cell.x), 0, cells.x - 1),
                std::clamp(static_cast<int>(cell.y), 0, cells.y - 1)};
    }

    int IndexOf(Vec2 point) const {
        const glm::ivec2 cell = CellOf(point);
        return cell.y * cells.x + cell.x;
    }

    Vec2 corner{0};
    glm::ivec2 cells{1};
    float cellsPerUnit = 1;
    float largestRadius = 0;
    std::vector<int> cellStart;  ///< Where each cell's discs begin in `sorted`, and then where the last one's end.
    std::vector<Disc> sorted;
};

}  // namespace muster
