#pragma once

#include <deque>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/gui/rect.h"
#include "engine/gui/sprites.h"
#include "engine/render/gl.h"

namespace muster {

/// A picture's place in a texture.
struct AtlasRegion {
    const Texture* texture = nullptr;
    /// `min` is the picture's bottom left corner and `max` its top right.
    Rect uv;
};

struct AtlasGlyph {
    AtlasRegion region;
    /// Where it lies from the pen, in ems.
    Rect box;
};

/// Keeps pictures and characters in a few shared textures, each near the size at which it is shown, so that plain
/// bilinear filtering is both sharp and smooth. Everything is added when it is first asked for.
class Atlas {
public:
    /// The size of the picture's own pixels; zero when it has none.
    Vec2 SourceSize(const Sprite& sprite) { return Find(sprite).size; }
    /// The picture, for showing each of its own pixels on `zoom` of the screen's.
    const AtlasRegion& Picture(const Sprite& sprite, float zoom);
    /// A character for an em of `pixels` on the screen, grown by `outline` ems.
    const AtlasGlyph& Glyph(char32_t code, float pixels, float outline);

    /// Forgets everything if it has grown too large. Call between frames.
    void Trim();

private:
    struct Entry {
        Vec2 size;
        /// Premultiplied. A large picture's pixels are dropped once used, and read again if need be.
        ImageData source;
        std::map<int, AtlasRegion> halvings;
    };

    /// A row of a page that is filled from the left.
    struct Shelf {
        Texture* page;
        int y;
        int height;
        int used = 0;
    };

    Entry& Find(const Sprite& sprite);
    AtlasRegion Store(const ImageData& image);
    Shelf& ShelfFor(int width, int height);

    std::deque<Texture> textures;
    std::deque<Shelf> shelves;
    int pageCount = 0;
    std::unordered_map<Sprite, Entry> entries;
    std::map<std::tuple<char32_t, int, float>, AtlasGlyph> glyphs;
};

}  // namespace muster
