#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/facade.h"
#include "engine/core/random.h"

namespace muster {

/// Shuffles lists, all from one generator of its own.
class GeneralFunctions : public Facade<GeneralFunctions> {
public:
    explicit GeneralFunctions(std::uint64_t seed) : rng(seed) {}

    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Current().rng.Range(0, n)], list[n - 1]);
    }

private:
    RandomGenerator rng;
};

}  // namespace muster
