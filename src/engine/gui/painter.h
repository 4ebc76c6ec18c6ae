#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/gui/atlas.h"
#include "engine/gui/widget.h"

namespace muster {

struct PaintVertex {
    Vec2 position;
    Vec2 uv;
    /// Premultiplied.
    std::array<std::uint8_t, 4> color;
    float grey;
};

/// A run of quadrilaterals that share a texture and a clipping rectangle.
struct PaintBatch {
    const Texture* texture;
    Rect clip;
    int quads = 0;
};

/// Collects what the widgets paint in one frame, in screen pixels.
class Painter {
public:
    explicit Painter(Atlas& atlas) : atlas(atlas) {}

    Atlas& atlas;
    /// That of the widget being painted.
    Placement placement;
    std::vector<PaintVertex> vertices;
    std::vector<PaintBatch> batches;

    /// Screen pixels for each unit of the widget being painted.
    float Zoom() const { return placement.toScreen.Scale(); }

    /// Shows `part` of a picture, in fractions from its bottom left, in `rect` of the widget's own space.
    void Quad(const AtlasRegion& region, const Rect& rect, const Rect& part, Color color, bool grey = false);
};

/// All of a picture, as a part of it.
inline const Rect kWhole{{0, 0}, {1, 1}};

}  // namespace muster
