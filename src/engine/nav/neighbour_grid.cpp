#include "engine/nav/neighbour_grid.h"

#include <numeric>

namespace muster {
namespace {

constexpr float kCellSize = 1.25f;
/// Cells grow instead of multiplying when the discs lie very far apart.
constexpr float kMostCellsPerSide = 128;

}  // namespace

void NeighbourGrid::Rebuild(std::span<const Disc> discs) {
    sorted.resize(discs.size());
    if (discs.empty()) return;
    Cover(discs);

    // A counting sort: each entry first holds its cell's end, and moves down to the start as the cell fills.
    cellStart.assign(cells.x * cells.y + 1, 0);
    for (const Disc& disc : discs) ++cellStart[IndexOf(disc.position)];
    std::partial_sum(cellStart.begin(), cellStart.end(), cellStart.begin());
    for (const Disc& disc : discs) sorted[--cellStart[IndexOf(disc.position)]] = disc;
}

void NeighbourGrid::Cover(std::span<const Disc> discs) {
    Vec2 least = discs.front().position;
    Vec2 most = least;
    float radius = 0;
    for (const Disc& disc : discs) {
        least = glm::min(least, disc.position);
        most = glm::max(most, disc.position);
        radius = std::max(radius, disc.radius);
    }
    const Vec2 size = most - least;
    corner = least;
    largestRadius = radius;
    cellsPerUnit = 1 / std::max(kCellSize, std::max(size.x, size.y) / kMostCellsPerSide);
    cells = glm::ivec2(size * cellsPerUnit) + 1;
}

}  // namespace muster
