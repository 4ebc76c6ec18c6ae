#pragma once

#include "engine/core/math.h"

namespace muster {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    /// The point at a fraction of the size: (0, 0) is the bottom left corner, (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Rect Overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// A flat transform: where the two axes and the origin of one space lie in another.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// The longer of the two axes.
    float Scale() const { return glm::max(glm::length(x), glm::length(y)); }

    /// The point that maps onto `point`. The determinant must not be zero.
    Vec2 Unmap(Vec2 point) const {
        const Vec2 p = point - origin;
        return Vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / Determinant();
    }

    /// The upright rectangle around the image of `rect`.
    Rect BoundsOf(const Rect& rect) const {
        const Vec2 half = rect.Size() / 2.0f;
        return Rect::Around(*this * rect.Center(), 2.0f * (glm::abs(x) * half.x + glm::abs(y) * half.y));
    }
};

/// The usual anchors and pivots, as fractions of a rectangle.
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kMidLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

}  // namespace muster
