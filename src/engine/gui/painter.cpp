/*
 * Turns each picture that a widget shows into four vertices in screen pixels. Neighbouring quads
 * with the same texture and clip share a batch, and a change of either opens a new one, so the
 * order of painting is kept.
 */
#include "engine/gui/painter.h"

namespace muster {
namespace {

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(share) * 255));
}

}  // namespace

void Painter::Quad(const AtlasRegion& region, const Rect& rect, const Rect& part, Color color, bool grey) {
    const float alpha = color.a * placement.alpha;
    if (!region.texture || rect.IsEmpty() || alpha <= 0) return;
    if (batches.empty() || batches.back().texture != region.texture || batches.back().clip != placement.clip) {
        batches.push_back({region.texture, placement.clip});
    }
    ++batches.back().quads;
    // White at an alpha of 0.2 is stored as 51 in all four bytes.
    const std::array bytes{ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
    for (const Vec2& corner : {kBottomLeft, kBottomRight, kTopRight, kTopLeft}) {
        vertices.push_back(
            {placement.toScreen * rect.At(corner), region.uv.At(part.At(corner)), bytes, grey ? 1.0f : 0.0f});
    }
}

}  // namespace muster
