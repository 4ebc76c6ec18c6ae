#include "engine/gui/image.h"

#include <algorithm>
#include <array>

#include "engine/gui/painter.h"

namespace muster {
namespace {

/// The corners keep their size, or all shrink alike where the rectangle is too small for them. A bar that is nearly
/// empty is squeezed sideways only.
void PaintSliced(const Image& image, const SpriteShape& shape, Painter& painter) {
    Rect rect = image.LocalRect();
    const Vec2 low(shape.border.x, shape.border.w);
    const Vec2 high(shape.border.z, shape.border.y);
    const Vec2 room = rect.Size() / glm::max(low + high, 1.0f);
    Vec2 shrink(std::min({1.0f, room.x, room.y}));
    rect.max.x = Lerp(rect.min.x, rect.max.x, Clamp01(image.fillAmount));
    shrink.x = std::min(shrink.x, room.x * Clamp01(image.fillAmount));

    const float unitsPerPixel = shape.size.y / painter.atlas.SourceSize(image.sprite).y;
    const AtlasRegion& region = painter.atlas.Picture(image.sprite, painter.Zoom() * shrink.y * unitsPerPixel);
    const std::array<Vec2, 4> edges{rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
    const std::array<Vec2, 4> parts{Vec2(0), low / shape.size, 1.0f - high / shape.size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Quad(region, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                         {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}}, image.color, image.grey);
        }
    }
}

/// Paints the whole picture in `frame`, cut to `window`.
void PaintCut(const Image& image, const Rect& frame, const Rect& window, Painter& painter) {
    const Vec2 zoom = frame.Size() / painter.atlas.SourceSize(image.sprite) * painter.Zoom();
    const Rect shown = frame.Overlap(window);
    painter.Quad(painter.atlas.Picture(image.sprite, std::max(zoom.x, zoom.y)), shown,
                 {(shown.min - frame.min) / frame.Size(), (shown.max - frame.min) / frame.Size()}, image.color,
                 image.grey);
}

void PaintTiled(const Image& image, Vec2 tile, const Rect& window, Painter& painter) {
    const glm::ivec2 count(glm::ceil(window.Size() / tile));
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            PaintCut(image, {window.min + Vec2(x, y) * tile, window.min + Vec2(x + 1, y + 1) * tile}, window, painter);
        }
    }
}

Rect FrameOf(const Rect& rect, Vec2 pictureSize, ImageFit fit) {
    if (fit == ImageFit::Stretch) return rect;
    const Vec2 ratio = rect.Size() / pictureSize;
    const float scale = fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::Around(rect.Center(), pictureSize * scale);
}

}  // namespace

void Image::Paint(Painter& painter) const {
    Rect window = LocalRect();
    if (!enabled || sprite.empty() || color.a <= 0 || window.IsEmpty() || !(fillAmount > 0)) return;
    const Vec2 pixels = painter.atlas.SourceSize(sprite);
    if (pixels.x == 0) return;
    const SpriteShape* shape = Sprites::ShapeOf(sprite);
    if (shape && shape->IsSliced()) return PaintSliced(*this, *shape, painter);

    window.max.x = Lerp(window.min.x, window.max.x, Clamp01(fillAmount));
    if (fit == ImageFit::Tile) return PaintTiled(*this, shape ? shape->size : pixels, window, painter);
    PaintCut(*this, FrameOf(LocalRect(), pixels, fit), window, painter);
}

}  // namespace muster
