#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace muster {

/// How a face is coloured, and which joint carries it.
struct Surface {
    Vec3 color{1};      ///< With `side`, a factor on the side's colour.
    bool side = false;  ///< Takes the colour of the side that the model fights for.
    float glow = 0;
    int joint = 0;
};

/// A corner as the GPU reads it. Faces are flat: a triangle takes its normal and colour from its last corner.
struct MeshVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    std::array<std::uint8_t, 4> color;  ///< Red, green and blue at half scale, so that they can exceed 1; then glow.
    std::array<std::uint8_t, 4> tags;   ///< The joint, and 1 for the side's colour.
};

/// Triangles in model space, clockwise seen from outside.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace muster
