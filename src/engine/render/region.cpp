/*
 * Measures how deep a point lies in a region by treating each shape as a signed depth, where
 * joining shapes takes the greatest depth and cutting takes the least. Region::Depth joins boxes,
 * rings and paths first, then narrows the result by blotches and exceptions. Region::Extent looks
 * at the joined shapes alone.
 */
#include "engine/render/region.h"

#include <algorithm>

#include "engine/render/noise.h"

namespace muster {
namespace {

constexpr float kBoundless = 1000;
constexpr float kWobbleSize = 3;

// The radius in z blends along the stroke too. A stroke of no length gets share 0, which avoids
// dividing by zero and makes a disc.
float DepthInStroke(Vec3 from, Vec3 to, Vec2 point) {
    const Vec2 along(to - from);
    const float share = along == Vec2(0) ? 0 : Clamp01(glm::dot(point - Vec2(from), along) / SqrMagnitude(along));
    const Vec3 nearest = Lerp(from, to, share);
    return nearest.z - glm::distance(point, Vec2(nearest));
}

// Exact only for circles: for ring (10, 5, 1) the point (12, 0) gives 1 - 0.2 * 5 = 0, though it
// is 2 away from the ring's middle line.
float DepthInRing(Vec3 ring, Vec2 point) {
    return ring.z - std::abs(glm::length(point / Vec2(ring)) - 1) * std::min(ring.x, ring.y);
}

float DepthInBlotches(const Blotches& blotches, Vec2 point) {
    const Vec2 scaled = point / blotches.size;
    const float height =
        0.8f * SmoothNoise(scaled, blotches.seed) + 0.3f * SmoothNoise(scaled * 2.3f, blotches.seed + 1);
    return (height - blotches.level) * blotches.size * 0.7f;
}

}  // namespace

float DepthInBox(Vec4 box, Vec2 point) {
    // Negative on an axis where the point is within the box. For box (0, 0, 10, 4), point (3, 1)
    // gives (-3, -1) and depth 1, and point (13, 8) gives (3, 4) and depth -5.
    const Vec2 beyond = glm::max(Vec2(box.x, box.y) - point, point - Vec2(box.z, box.w));
    return -glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
}

float Region::Depth(Vec2 point) const {
    float depth = boxes.empty() && paths.empty() && rings.empty() ? kBoundless : -kBoundless;
    for (const Vec4& box : boxes) depth = std::max(depth, DepthInBox(box, point));
    for (const Vec3& ring : rings) depth = std::max(depth, DepthInRing(ring, point));
    for (const std::vector<Vec3>& path : paths) {
        // The first step joins a point to itself, so a lone point still counts.
        for (std::size_t i = 0; i < path.size(); ++i) {
            depth = std::max(depth, DepthInStroke(path[i > 0 ? i - 1 : 0], path[i], point));
        }
    }
    if (blotches) depth = std::min(depth, DepthInBlotches(*blotches, point));
    for (const Vec4& box : except) depth = std::min(depth, -DepthInBox(box, point));
    // Added last, so that the edges of the exceptions wander as well.
    return wobble > 0 ? depth + wobble * SmoothNoise(point / kWobbleSize, 77) : depth;
}

Vec4 Region::Extent() const {
    Vec4 extent(kBoundless, kBoundless, -kBoundless, -kBoundless);
    const auto include = [&](Vec2 least, Vec2 greatest) {
        extent = {glm::min(Vec2(extent), least), glm::max(Vec2(extent.z, extent.w), greatest)};
    };
    for (const Vec4& box : boxes) include(Vec2(box), {box.z, box.w});
    for (const Vec3& ring : rings) include(-Vec2(ring) - ring.z, Vec2(ring) + ring.z);
    for (const std::vector<Vec3>& path : paths) {
        for (const Vec3& point : path) include(Vec2(point) - point.z, Vec2(point) + point.z);
    }
    return extent;
}

}  // namespace muster
