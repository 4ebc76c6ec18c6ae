#pragma once

#include <cstdint>

#include "engine/core/facade.h"

namespace muster {

/// A small generator (SplitMix64) whose sequence depends on its seed alone, whatever the standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// A whole number from `min` up to but excluding `max`; `min` when there is none.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
    }

    /// A number from `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * (static_cast<float>(Next() >> 40) / 0xFFFFFF); }

private:
    std::uint64_t state;
};

/// The generator that the rules draw from. What is only seen or heard keeps its own, so that it cannot change a battle.
class Random : public Facade<Random> {
public:
    explicit Random(std::uint64_t seed) : generator(seed) {}

    static int Range(int min, int max) { return Current().generator.Range(min, max); }
    static float Range(float min, float max) { return Current().generator.Range(min, max); }

private:
    RandomGenerator generator;
};

}  // namespace muster
