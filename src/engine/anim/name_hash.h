#pragma once

#include <cstdint>
#include <string_view>

namespace muster {

/// Stands for the name of an animator parameter, clip event or state behaviour.
using NameHash = std::uint32_t;

/// FNV-1a. It is constexpr, so a listener can `switch` over names.
constexpr NameHash HashName(std::string_view name) {
    NameHash hash = 2166136261U;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return hash;
}

}  // namespace muster
