/*
 * Turns sprites and characters into regions of textures, doing the work once for each size.
 * Picture and Glyph look in their maps first, and on a miss they prepare the pixels and hand them
 * to Store. Store gives a large image its own texture and puts others on a shelf of a shared page,
 * which ShelfFor finds or opens. Regions hold plain pointers to textures, which stay valid while
 * the deque grows but not after Trim has emptied it.
 */
#include "engine/gui/atlas.h"

#include <algorithm>

#include "engine/gui/font.h"

namespace muster {
namespace {

constexpr int kPageSize = 2048;
constexpr int kMostPages = 8;
/// A picture with a longer side gets a texture of its own.
constexpr int kLargestShared = 900;
constexpr int kMostHalvings = 4;
/// A picture is halved for as long as that leaves it enlarged by no more than this.
constexpr float kMostEnlargement = 1.15f;
/// Characters are drawn a little larger than they are shown, which keeps them sharp between pixels.
constexpr float kGlyphOversampling = 1.25f;
constexpr float kGlyphSizeStep = 1.26f;
constexpr float kSmallestGlyph = 12;
constexpr float kLargestGlyph = 400;

// Averages blocks of 2x2 pixels, which needs premultiplied input so that transparent pixels lend
// no colour. An odd side rounds up and its last pixel is used twice: a width of 5 becomes 3, and
// the third column reads column 4 for both halves.
ImageData Halved(const ImageData& image) {
    ImageData half((image.width + 1) / 2, (image.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int lower = std::min(2 * y + 1, image.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, image.width - 1);
            for (int c = 0; c < 4; ++c) {
                const int sum = image.At(2 * x, 2 * y)[c] + image.At(right, 2 * y)[c] + image.At(2 * x, lower)[c] +
                                image.At(right, lower)[c];
                half.At(x, y)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

/// The picture with its edges repeated once all round, so that filtering never reads a neighbour.
ImageData Extruded(const ImageData& image) {
    ImageData wider(image.width + 2, image.height + 2);
    for (int y = 0; y < wider.height; ++y) {
        const int row = std::clamp(y - 1, 0, image.height - 1);
        std::copy_n(image.At(0, row), 4, wider.At(0, y));
        std::copy_n(image.At(0, row), 4 * image.width, wider.At(1, y));
        std::copy_n(image.At(image.width - 1, row), 4, wider.At(wider.width - 1, y));
    }
    return wider;
}

ImageData LoadPremultiplied(const Sprite& sprite) {
    ImageData image = Sprites::Load(sprite);
    image.Premultiply();
    return image;
}

bool IsLarge(const ImageData& image) {
    return std::max(image.width, image.height) > kLargestShared;
}

// Sizes go up in coarse steps so that nearby requests share one cached glyph; three steps about
// double the size. For 20 pixels the target is 25, and the steps 12, 15.1, 19.1, 24.0 and 30.2 end
// at 30.
int GlyphSizeFor(float pixels) {
    float size = kSmallestGlyph;
    while (size < std::min(pixels * kGlyphOversampling, kLargestGlyph)) size *= kGlyphSizeStep;
    return RoundToInt(size);
}

}  // namespace

Atlas::Entry& Atlas::Find(const Sprite& sprite) {
    if (const auto known = entries.find(sprite); known != entries.end()) return known->second;
    ImageData source = LoadPremultiplied(sprite);
    // The braces are evaluated in order, so the size is read before the pixels are moved away.
    return entries[sprite] = {Vec2(source.width, source.height), std::move(source)};
}

const AtlasRegion& Atlas::Picture(const Sprite& sprite, float zoom) {
    Entry& entry = Find(sprite);
    int halvings = 0;
    while (halvings < kMostHalvings && (zoom *= 2) <= kMostEnlargement) ++halvings;
    if (const auto known = entry.halvings.find(halvings); known != entry.halvings.end()) return known->second;

    ImageData image = entry.source.pixels.empty() ? LoadPremultiplied(sprite) : entry.source;
    // `image` is a copy by now, and `size` remains in the entry for SourceSize.
    if (IsLarge(entry.source)) entry.source = {};
    for (int i = 0; i < halvings; ++i) image = Halved(image);
    return entry.halvings[halvings] = Store(image);
}

const AtlasGlyph& Atlas::Glyph(char32_t code, float pixels, float outline) {
    const int size = GlyphSizeFor(pixels);
    const auto [place, isNew] = glyphs.try_emplace({code, size, outline});
    if (!isNew) return place->second;

    const auto em = static_cast<float>(size);
    const GlyphPicture picture = Font::Shared().Rasterise(code, size, outline * em);
    // A character without pixels, such as a space, keeps its default entry with a null texture, so
    // it is not rasterised again.
    if (picture.image.pixels.empty()) return place->second;
    ImageData padded(picture.image.width + 2, picture.image.height + 2);
    padded.Paste(picture.image, 1, 1);
    // From the top left corner to the bottom left one of the padded picture, with y up. A corner
    // of (2, 30) and a picture of 20x30 give (1, -1), and the opposite corner is (23, 31).
    const Vec2 corner = picture.corner + Vec2(-1, 1 - padded.height);
    return place->second = {Store(padded), {corner / em, (corner + Vec2(padded.width, padded.height)) / em}};
}

AtlasRegion Atlas::Store(const ImageData& image) {
    // This tests the image after halving, so a picture 1600 wide that was halved once can still
    // share a page. The first row lies at v = 0, which is why the bottom left corner has v = 1.
    if (IsLarge(image)) return {&textures.emplace_back(image), {{0, 1}, {1, 0}}};
    const ImageData wider = Extruded(image);
    Shelf& shelf = ShelfFor(wider.width, wider.height);
    shelf.page->Update(shelf.used, shelf.y, wider.width, wider.height, wider.pixels.data());
    // Skips the repeated edge, so the region covers the picture alone.
    const Vec2 topLeft(shelf.used + 1, shelf.y + 1);
    shelf.used += wider.width;
    constexpr float kSide = kPageSize;
    return {shelf.page, {(topLeft + Vec2(0, image.height)) / kSide, (topLeft + Vec2(image.width, 0)) / kSide}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    // A shelf may be somewhat taller than its picture, but not so much as to waste the page. A
    // height of 100 opens a shelf of 114, which then takes heights from 88 to 114.
    const int roomy = height + height / 4 + 4;
    for (Shelf& shelf : shelves) {
        if (shelf.height >= height && shelf.height <= roomy && shelf.used + width <= kPageSize) return shelf;
    }
    const int shelfHeight = (height + roomy) / 2;
    // New shelves go below the last one, on the newest page. With no shelves yet, y starts at the
    // page's end, which forces a new page.
    const int y = shelves.empty() ? kPageSize : shelves.back().y + shelves.back().height;
    if (y + shelfHeight <= kPageSize) return shelves.emplace_back(Shelf{shelves.back().page, y, shelfHeight});
    ++pageCount;
    return shelves.emplace_back(Shelf{&textures.emplace_back(kPageSize, kPageSize), 0, shelfHeight});
}

void Atlas::Trim() {
    // Frees every texture, so regions and references handed out earlier must not be used
    // afterwards.
    if (pageCount > kMostPages) *this = {};
}

}  // namespace muster
