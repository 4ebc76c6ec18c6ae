/*
 * Works out which pieces of a picture cover an image widget, and paints them as quads. `Drawing`
 * picks the layout: nine slices for a picture with a border, repeated tiles, or a single frame cut
 * to the part that is filled. `Paint` asks for that layout with the size of the source, then
 * combines its units per pixel with the painter's zoom to choose the detail it requests from the
 * atlas.
 */
#include "engine/gui/image.h"

#include <algorithm>
#include <array>

#include "engine/gui/painter.h"

namespace muster {
namespace {

/// The corners keep their size, or all shrink alike where the rectangle is too small for them. A bar that is nearly
/// empty is squeezed sideways only.
PictureDrawing Sliced(const Image& image, const SpriteShape& shape, Vec2 pixels) {
    Rect rect = image.LocalRect();
    // The border holds left, top, right and bottom in that order, while y grows upwards, so the
    // low corner takes x and w.
    const Vec2 low(shape.border.x, shape.border.w);
    const Vec2 high(shape.border.z, shape.border.y);
    // The share of the corners that fits; the floor of 1 avoids dividing by zero without a border.
    // Two corners of 20 in a width of 30 give 0.75. At a fill of 0.5 the sideways shrink drops to
    // 0.375, so they take 7.5 each and just fill the remaining 15.
    const Vec2 room = rect.Size() / glm::max(low + high, 1.0f);
    Vec2 shrink(std::min({1.0f, room.x, room.y}));
    rect.max.x = Lerp(rect.min.x, rect.max.x, Clamp01(image.fillAmount));
    shrink.x = std::min(shrink.x, room.x * Clamp01(image.fillAmount));

    // Taken from the height, since a low fill squeezes only the width and should not change the
    // detail.
    PictureDrawing drawing{.unitsPerPixel = shrink.y * shape.size.y / pixels.y};
    const std::array<Vec2, 4> edges{rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
    const std::array<Vec2, 4> parts{Vec2(0), low / shape.size, 1.0f - high / shape.size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            drawing.pieces.push_back({{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                                      {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}}});
        }
    }
    return drawing;
}

/// The whole picture in `frame`, cut to `window`.
PicturePiece Cut(const Rect& frame, const Rect& window) {
    const Rect shown = frame.Overlap(window);
    return {shown, {(shown.min - frame.min) / frame.Size(), (shown.max - frame.min) / frame.Size()}};
}

float UnitsPerPixel(Vec2 frame, Vec2 pixels) {
    const Vec2 ratio = frame / pixels;
    // The axis that is stretched more decides, so that neither is drawn with too little detail.
    return std::max(ratio.x, ratio.y);
}

PictureDrawing Tiled(Vec2 tile, const Rect& window, Vec2 pixels) {
    PictureDrawing drawing{.unitsPerPixel = UnitsPerPixel(tile, pixels)};
    // Rounded up, so a window 100 wide with tiles of 40 gets three columns, the last cut to half
    // its width.
    const glm::ivec2 count(glm::ceil(window.Size() / tile));
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            drawing.pieces.push_back(
                Cut({window.min + Vec2(x, y) * tile, window.min + Vec2(x + 1, y + 1) * tile}, window));
        }
    }
    return drawing;
}

Rect FrameOf(const Rect& rect, Vec2 pictureSize, ImageFit fit) {
    if (fit == ImageFit::Stretch) return rect;
    const Vec2 ratio = rect.Size() / pictureSize;
    // Covering a 100 by 100 rectangle with a 100 by 50 picture scales it by 2, and `Cut` then
    // shows only 0.25 to 0.75 of its width.
    const float scale = fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::Around(rect.Center(), pictureSize * scale);
}

}  // namespace

bool Image::IsDrawn() const {
    return enabled && !sprite.empty() && color.a > 0 && !LocalRect().IsEmpty() && fillAmount > 0;
}

PictureDrawing Image::Drawing(Vec2 pixels) const {
    if (!IsDrawn() || pixels.x == 0) return {};
    const SpriteShape* shape = Sprites::ShapeOf(sprite);
    if (shape && shape->IsSliced()) return Sliced(*this, *shape, pixels);

    Rect window = LocalRect();
    window.max.x = Lerp(window.min.x, window.max.x, Clamp01(fillAmount));
    if (fit == ImageFit::Tile) return Tiled(shape ? shape->size : pixels, window, pixels);
    // The frame comes from the full rectangle, so a partial fill cuts the picture instead of
    // shrinking it.
    const Rect frame = FrameOf(LocalRect(), pixels, fit);
    return {{Cut(frame, window)}, UnitsPerPixel(frame.Size(), pixels)};
}

void Image::Paint(Painter& painter) const {
    if (!IsDrawn()) return;
    const PictureDrawing drawing = Drawing(painter.atlas.SourceSize(sprite));
    if (drawing.pieces.empty()) return;
    const AtlasRegion& region = painter.atlas.Picture(sprite, painter.Zoom() * drawing.unitsPerPixel);
    for (const PicturePiece& piece : drawing.pieces) painter.Quad(region, piece.rect, piece.part, color, grey);
}

}  // namespace muster
