#pragma once

#include <array>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/image_data.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace muster {

/// One character as white, premultiplied pixels.
struct GlyphPicture {
    ImageData image;
    /// The picture's top left corner from the pen, in pixels with y up.
    Vec2 corner;
};

/// The game's typeface, with a second one for the characters that it lacks. Measures are in ems.
class Font {
public:
    static constexpr float kCapHeight = 0.70f;
    static constexpr float kLineHeight = 1.14f;

    /// Opened on first use. Throws std::runtime_error, naming the file.
    static Font& Shared();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    float Advance(char32_t code) { return Find(code).advance; }
    /// The character at an em of `pixelSize`, grown by `outline` pixels all round.
    GlyphPicture Rasterise(char32_t code, int pixelSize, float outline);

private:
    struct Character {
        FT_FaceRec_* face;
        unsigned index;
        float advance;
    };

    Font();
    const Character& Find(char32_t code);

    FT_LibraryRec_* library = nullptr;
    std::array<FT_FaceRec_*, 3> faces{};
    std::unordered_map<char32_t, Character> characters;
};

}  // namespace muster
