#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace muster::local_services {

/// Makes account ids, login hashes and PvP codes.
class Tokens {
public:
    /// With a seed the tokens are the same in every run, which suits tests only.
    explicit Tokens(std::optional<std::uint64_t> seed);

    /// `bytes` random bytes as hexadecimal digits.
    std::string Next(size_t bytes);

    /// The SHA-256 digest of `secret`, as hexadecimal digits.
    static std::string Digest(std::string_view secret);

private:
    std::optional<RandomGenerator> repeatable;
};

}  // namespace muster::local_services
