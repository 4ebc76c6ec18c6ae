#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace muster {

/// A tiny stream of random numbers for things that are only seen. The same seed always gives the same numbers, and
/// starting one costs nothing, so every particle and every corner of a rock can have its own.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed) {}
    /// Seeded by a place; places within a hair of each other roll alike.
    explicit Dice(Vec3 place);

    /// From 0 up to 1.
    float Roll() {
        state = state * 747796405u + 2891336453u;
        const std::uint32_t word = ((state >> ((state >> 28) + 4)) ^ state) * 277803737u;
        return static_cast<float>(((word >> 22) ^ word) >> 8) / (1 << 24);
    }
    float Between(Vec2 range) { return range.x + (range.y - range.x) * Roll(); }
    /// From -1 up to 1.
    float Signed() { return 2 * Roll() - 1; }
    /// A point of the cube from -1 to 1.
    Vec3 InCube() { return Vec3{Signed(), Signed(), Signed()}; }

private:
    std::uint32_t state;
};

/// Smooth hills and hollows about one unit apart, from -1 to 1.
float SmoothNoise(Vec2 point, int seed);

}  // namespace muster
