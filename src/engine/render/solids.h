#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace muster {

/// A convex polygon, clockwise from outside. Corners may repeat.
using Face = std::vector<Vec3>;
/// The faces of one shape, about its own origin.
using Solid = std::vector<Face>;

/// A box with its upright edges cut by `round`, or all its edges by `bevel`.
Solid BoxSolid(Vec3 size, float round, float bevel);
/// Spins a profile of (radius, y) points, listed upward, about y. One flat side faces +z.
Solid LatheSolid(std::span<const Vec2> profile, int sides);
/// Follows a path of (x, y, z, radius) points.
Solid TubeSolid(std::span<const Vec4> path, int sides);
/// Extrudes a simple polygon along z. With a `bevel` its two faces are that much smaller than its middle.
Solid OutlineSolid(std::vector<Vec2> outline, float depth, float bevel);

/// The box around a solid's corners.
Bounds BoundsOf(const Solid& solid);

/// Scales the top in x and z by `taper` and moves it by `shear`, and what lies below in proportion.
void Taper(Solid& solid, Vec2 taper, Vec2 shear);
/// Moves each corner at random by up to `amount`, and splits the faces, which are then no longer flat.
void Roughen(Solid& solid, float amount, Vec3 seed);
/// Removes the end faces that point straight up (`direction` 1) or down (-1).
void OpenEnd(Solid& solid, float direction);

}  // namespace muster
