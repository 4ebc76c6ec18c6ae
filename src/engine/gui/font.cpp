/*
 * Draws characters with FreeType through one shared Font. Find picks a face for a character and
 * remembers it with its glyph index and advance. Rasterise loads that glyph, grows it if an
 * outline is asked for, and copies the coverage into a picture.
 */
#include "engine/gui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <stdexcept>

#include "engine/core/paths.h"

namespace muster {
namespace {

// In order of preference. There must be as many as `faces` has elements, and the last also stands
// in for characters that none of them has.
constexpr std::array kFiles{"fonts/display.woff", "fonts/display_extended.woff", "fonts/fallback.ttf"};
/// Wider than the typeface's own, because the outlines of the words on both sides reach into it.
constexpr float kBlankWidth = 0.27f;

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    // FreeType takes the radius in 64ths of a pixel, so 1.5 pixels become 96.
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border only, and frees the old glyph when it puts the new one in its place.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphPicture picture{ImageData(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)),
                         Vec2(glyph.left, glyph.top)};
    for (int y = 0; y < picture.image.height; ++y) {
        for (int x = 0; x < picture.image.width; ++x) {
            // The same coverage in all four channels is white, premultiplied by its alpha. Rows
            // are `pitch` bytes apart, which may differ from the width.
            std::fill_n(picture.image.At(x, y), 4, bitmap.buffer[y * bitmap.pitch + x]);
        }
    }
    return picture;
}

}  // namespace

Font& Font::Shared() {
    static Font font;
    return font;
}

Font::Font() {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const std::string file = AssetPath(kFiles[i]);
        if (FT_New_Face(library, file.c_str(), 0, &faces[i]) != 0) throw std::runtime_error(file + ": cannot be read");
    }
}

Font::~Font() {
    // This closes the faces too.
    FT_Done_FreeType(library);
}

const Font::Character& Font::Find(char32_t code) {
    if (const auto known = characters.find(code); known != characters.end()) return known->second;
    const auto having = std::ranges::find_if(faces, [&](FT_Face face) { return FT_Get_Char_Index(face, code) != 0; });
    // If no face has the character, the index below is 0, which draws the last face's sign for a
    // missing glyph.
    FT_Face face = having == faces.end() ? faces.back() : *having;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    FT_Fixed advance = 0;
    // Unscaled, the advance is in font units: 600 in a face of 1000 units per em is 0.6 em.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    const float ems = static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
    return characters[code] = {face, index, code == U' ' ? kBlankWidth : ems};
}

GlyphPicture Font::Rasterise(char32_t code, int pixelSize, float outline) {
    const Character& character = Find(code);
    FT_Glyph glyph = nullptr;
    // The size belongs to the face, which characters share, so it is set on each call.
    // FT_Get_Glyph makes a copy that is ours to change and must be freed.
    if (FT_Set_Pixel_Sizes(character.face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(character.face, character.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(character.face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) Grow(library, glyph, outline);
    GlyphPicture picture;
    // On success the bitmap replaces the outline in `glyph`, on failure the outline stays, so the
    // one release below serves both.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return picture;
}

}  // namespace muster
