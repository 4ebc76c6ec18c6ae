#include "battle/start_pose.h"

#include <algorithm>
#include <limits>

namespace muster {
namespace {

/// A sight in the camera's own axes, whose origin is the world's.
struct Seen {
    Vec3 position;
    float margin = 0;
};

/// What the sights ask of the place across the view on one axis. Each bounds the depth from above by one line in the
/// place across for each edge of the screen, whose slope is `low` or `high` across for one unit ahead; the lowest line
/// of each edge is all that counts.
class AxisFit {
public:
    AxisFit(std::span<const Seen> seen, int axis, float low, float high) : low(low), high(high) {
        for (const Seen& sight : seen) {
            const float across = sight.position[axis];
            byHigh = std::min(byHigh, sight.position.z - (across + sight.margin) / high);
            byLow = std::min(byLow, sight.position.z - (sight.margin - across) / low);
        }
    }

    /// The farthest forward from which the sights fit, where the two lines meet.
    float Nearest() const { return byHigh + Meeting() / high; }

    /// The middle of the places across from which the sights fit at that depth or behind it.
    float Middle(float depth) const { return ((depth - byHigh) * high + (byLow - depth) * low) / 2; }

private:
    float Meeting() const { return (byLow - byHigh) / (1 / high + 1 / low); }

    float low;
    float high;
    float byHigh = std::numeric_limits<float>::max();
    float byLow = std::numeric_limits<float>::max();
};

}  // namespace

StartPose FrameSights(std::span<const Sight> sights, const CameraFraming& framing, float aspect) {
    const Quat turn = Euler(framing.rotation);
    const Vec3 forward = turn * kForward;
    const auto aheadOfGround = [&](Vec3 position) { return -position.y / forward.y; };
    if (sights.empty()) return {framing.focus - forward * framing.minDistance, framing.minDistance};

    std::vector<Seen> seen;
    for (const Sight& sight : sights) {
        seen.push_back({glm::conjugate(turn) * sight.position, framing.margin + sight.radius});
    }
    const float slope = std::tan(Radians(framing.fieldOfView / 2));
    const Vec2 half(slope * aspect, slope);
    const Vec2 low = (1.0f - 2.0f * framing.freeFrom) * half;
    const Vec2 high = (2.0f * framing.freeTo - 1.0f) * half;
    const AxisFit across(seen, 0, low.x, high.x);
    const AxisFit up(seen, 1, low.y, high.y);
    const float depth = std::min(across.Nearest(), up.Nearest());

    Vec3 position = turn * Vec3(across.Middle(depth), up.Middle(depth), depth);
    const float distance = aheadOfGround(position);
    if (distance < framing.minDistance) position -= forward * (framing.minDistance - distance);
    return {position, std::max(distance, framing.minDistance)};
}

}  // namespace muster
