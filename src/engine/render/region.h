#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace muster {

/// Random islands about `size` across. The greater `level`, from -1 to 1, the less they cover.
struct Blotches {
    float size = 8;
    float level = 0;
    int seed = 0;
};
BOOST_DESCRIBE_STRUCT(Blotches, (), (size, level, seed))

/// A part of the ground plane. Points are (x, z), and boxes are (least x, least z, greatest x, greatest z).
struct Region {
    /// It is all of these together, or the whole plane when there are none.
    std::vector<Vec4> boxes;
    std::vector<std::vector<Vec3>> paths;  ///< Lines through (x, z, radius) points; a lone point is a disc.
    std::vector<Vec3> rings;               ///< About the origin: (radius in x, radius in z, half the width).

    std::optional<Blotches> blotches;  ///< Keeps only what lies on them.
    std::vector<Vec4> except;
    float wobble = 0;  ///< How far the edge wanders.

    /// About how far a point lies inside the region; below 0 outside it.
    float Depth(Vec2 point) const;
    /// The box around its boxes, paths and rings.
    Vec4 Extent() const;
};
BOOST_DESCRIBE_STRUCT(Region, (), (boxes, paths, rings, blotches, except, wobble))

/// How far a point lies inside a box; below 0 outside it.
float DepthInBox(Vec4 box, Vec2 point);

}  // namespace muster
