#pragma once

#include "engine/core/math.h"

namespace muster {

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

inline Vec4 Rgba(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// The colour weighted by its alpha, as blending wants it. The more `additive`, the less it covers.
inline Vec4 Premultiplied(Color color, float additive = 0) {
    return Vec4(Rgb(color), 1 - additive) * color.a;
}

}  // namespace muster
