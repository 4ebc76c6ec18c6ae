/*
 * Builds simple shapes as lists of polygons, mostly by stacking cross-section rings and joining
 * neighbours with walls. Box, lathe and tube differ only in how they place their rings and close
 * both ends with Loft, which needs convex ends. Outlines may be concave, so OutlineSolid takes the
 * walls alone and triangulates its ends. The remaining functions measure or reshape a finished
 * solid, and depend on the winding that the builders keep.
 */
#include "engine/render/solids.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/render/mesh_builder.h"
#include "engine/render/noise.h"

namespace muster {
namespace {

/// A cross-section, clockwise when seen from the end that the shape grows toward.
using Ring = std::vector<Vec3>;

// All rings need the same number of corners, because corner i of one is joined to corner i of the
// next. Rings listed against the direction of growth would turn the walls inside out.
Solid Walls(const std::vector<Ring>& rings) {
    Solid solid;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& below = rings[level - 1];
        const Ring& above = rings[level];
        for (std::size_t i = 0; i < below.size(); ++i) {
            const std::size_t next = (i + 1) % below.size();
            solid.push_back({below[i], below[next], above[next], above[i]});
        }
    }
    return solid;
}

Solid Loft(const std::vector<Ring>& rings) {
    Solid solid = Walls(rings);
    // The first end is seen from the opposite side, so its corners are reversed to stay clockwise
    // from outside. There must be at least one ring.
    solid.emplace_back(rings.front().rbegin(), rings.front().rend());
    solid.push_back(rings.back());
    return solid;
}

Ring Circle(Vec3 center, Quat axes, float radius, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a flat side, not a corner, toward +z: four sides give 45, 135, 225
        // and 315 degrees. The radius reaches the corners, so a square of radius 1 is about 1.41
        // wide.
        const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        ring.push_back(center + axes * Vec3(std::sin(angle), 0, std::cos(angle)) * radius);
    }
    return ring;
}

/// A rectangle with its corners cut off; without a cut each corner comes twice.
Ring Octagon(Vec2 half, float cut, float y) {
    // A half size of (3, 2) with a cut of 0.5 gives the corners (2.5, 2) and (3, 1.5). There are
    // eight corners whatever the cut, so any two octagons can be joined by Walls.
    const Vec2 inner = half - cut;
    return {{inner.x, y, half.y},   {half.x, y, inner.y},   {half.x, y, -inner.y}, {inner.x, y, -half.y},
            {-inner.x, y, -half.y}, {-half.x, y, -inner.y}, {-half.x, y, inner.y}, {-inner.x, y, half.y}};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Cuts a counter-clockwise polygon into triangles by clipping ears.
std::vector<glm::ivec3> Triangulate(const std::vector<Vec2>& points) {
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return glm::ivec3(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]);
    };
    const auto isEar = [&](const glm::ivec3& corner) {
        const Vec2 a = points[corner.x], b = points[corner.y], c = points[corner.z];
        // An ear turns left and has no other point in or on its triangle. Points that coincide
        // with its corners are let through, or a repeated point would block it.
        return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = points[other];
                   if (p == a || p == b || p == c) return false;
                   return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
               });
    };
    std::vector<glm::ivec3> triangles;
    while (left.size() >= 3) {
        // If no ear is found the search ends at the last corner, which is cut regardless. Each
        // round thus removes one corner and the loop ends even for an outline that crosses itself;
        // n points give n - 2 triangles.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

/// The outline at depth `z`, with every edge moved inward by `inset`.
Ring Section(const std::vector<Vec2>& outline, float inset, float z) {
    Ring ring;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 arriving = glm::normalize(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 leaving = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
        // Lengthens the step at a corner so that both edges move by the full inset. At a right
        // angle, (1, 0) then (0, 1) gives (1, 1), and the corner moves by (-inset, inset). The
        // floor of 0.3 keeps sharp tips from shooting far away.
        const Vec2 along = (arriving + leaving) / std::max(0.3f, 1 + glm::dot(arriving, leaving));
        ring.emplace_back(outline[i] + Vec2(-along.y, along.x) * inset, z);
    }
    return ring;
}

}  // namespace

Solid BoxSolid(Vec3 size, float round, float bevel) {
    const Vec2 half(size.x / 2, size.z / 2);
    const float top = size.y / 2;
    // The cut is at least the bevel, within the box's limits, so that `cut - bevel` below cannot
    // go negative.
    const float cut = std::min({std::max(round, bevel), half.x, half.y});
    bevel = std::min({bevel, cut, top});
    if (bevel <= 0) return Loft({Octagon(half, cut, -top), Octagon(half, cut, top)});
    return Loft({Octagon(half - bevel, cut - bevel, -top), Octagon(half, cut, bevel - top),
                 Octagon(half, cut, top - bevel), Octagon(half - bevel, cut - bevel, top)});
}

Solid LatheSolid(std::span<const Vec2> profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back(Circle({0, point.y, 0}, kNoRotation, point.x, sides));
    return Loft(rings);
}

Solid TubeSolid(std::span<const Vec4> path, int sides) {
    std::vector<Ring> rings;
    Quat axes = kNoRotation;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 point(path[i]);
        const Vec3 arriving = i > 0 ? Normalized(point - Vec3(path[i - 1])) : Vec3(0);
        const Vec3 leaving = i + 1 < path.size() ? Normalized(Vec3(path[i + 1]) - point) : Vec3(0);
        // Turning the previous axes by the shortest way, instead of starting afresh, keeps the
        // rings from twisting against each other. At a bend the ring faces halfway between both
        // directions: up followed by +x tilts it by 45 degrees.
        axes = Quat(axes * kUp, Normalized(arriving + leaving)) * axes;
        rings.push_back(Circle(point, axes, path[i].w, sides));
    }
    return Loft(rings);
}

Solid OutlineSolid(std::vector<Vec2> outline, float depth, float bevel) {
    // Section normalizes each edge, so repeated neighbours and a repeated closing point must go
    // first.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    // Section moves edges inward, and Triangulate finds ears, only for a counter-clockwise
    // outline.
    if (AreaNormal(Section(outline, 0, 0)).z < 0) std::ranges::reverse(outline);

    std::vector<Ring> rings{Section(outline, bevel, -depth / 2), Section(outline, bevel, depth / 2)};
    if (bevel > 0) rings.insert(rings.begin() + 1, Section(outline, 0, 0));
    Solid solid = Walls(rings);
    // Section keeps the number and order of points, so indices from the plain outline fit the
    // inset rings. The end at the front of the list faces -z and takes each triangle reversed.
    for (const glm::ivec3& corner : Triangulate(outline)) {
        solid.push_back({rings.back()[corner.x], rings.back()[corner.y], rings.back()[corner.z]});
        solid.push_back({rings.front()[corner.z], rings.front()[corner.y], rings.front()[corner.x]});
    }
    return solid;
}

Bounds BoundsOf(const Solid& solid) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Bounds bounds{Vec3(kFar), Vec3(-kFar)};
    for (const Face& face : solid) {
        for (const Vec3& corner : face) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds;
}

void Taper(Solid& solid, Vec2 taper, Vec2 shear) {
    const auto [min, max] = BoundsOf(solid);
    // Covers flat solids, which would divide by zero, and empty ones, whose bounds are inverted.
    if (max.y <= min.y) return;
    for (Face& face : solid) {
        for (Vec3& corner : face) {
            const float height = (corner.y - min.y) / (max.y - min.y);
            // Halfway up, a taper of 0.5 and a shear of 0.4 take x = 1 to 0.75 + 0.2 = 0.95.
            const Vec2 moved = Vec2(corner.x, corner.z) * glm::mix(Vec2(1), taper, height) + shear * height;
            corner = {moved.x, corner.y, moved.y};
        }
    }
}

void Roughen(Solid& solid, float amount, Vec3 seed) {
    Solid triangles;
    for (Face& face : solid) {
        // The shift is drawn from the corner's own position, so faces that share a corner move it
        // alike and no gaps open.
        for (Vec3& corner : face) corner += Dice(corner + seed).InCube() * amount;
        for (std::size_t i = 2; i < face.size(); ++i) triangles.push_back({face[0], face[i - 1], face[i]});
    }
    solid = std::move(triangles);
}

void OpenEnd(Solid& solid, float direction) {
    // The limit allows a lean of about 2.6 degrees. Position is not checked, so a level step
    // partway along goes too.
    std::erase_if(solid, [&](const Face& face) { return Normalized(AreaNormal(face) * 1e4f).y * direction > 0.999f; });
}

}  // namespace muster
