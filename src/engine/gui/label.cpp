#include "engine/gui/label.h"

#include "engine/gui/painter.h"

namespace muster {
namespace {

// In ems.
constexpr float kOutline = 0.075f;
constexpr float kShadowDrop = 0.075f;

/// Paints every character grown by `outline`. Only characters that are not grown take the colours of the marks.
void PaintLayer(Painter& painter, const TextLayout& layout, Vec2 origin, float outline, Color color) {
    const float size = layout.fontSize;
    for (const PlacedCharacter& character : layout.characters) {
        const AtlasGlyph& glyph = painter.atlas.Glyph(character.code, size * painter.Zoom(), outline);
        const Vec2 pen = origin + character.position;
        const Color tint = character.color && outline == 0 ? character.color->WithAlpha(color.a) : color;
        painter.Quad(glyph.region, {pen + glyph.box.min * size, pen + glyph.box.max * size}, kWhole, tint);
    }
}

}  // namespace

const TextLayout& Label::Layout() const {
    const TextFormat format{Size(), fontSize, alignment, wrap, richText};
    if (text != laidOutText || format != laidOutFormat) {
        layout = LayOutText(text, format);
        laidOutText = text;
        laidOutFormat = format;
    }
    return layout;
}

void Label::Paint(Painter& painter) const {
    const TextLayout& placed = Layout();
    const Vec2 origin = LocalRect().min;
    if (outlined) {
        // The dark layers overlap and would show through a fading text, so they fade sooner.
        const Color dark = outlineColor.WithAlpha(outlineColor.a * color.a * painter.placement.alpha);
        PaintLayer(painter, placed, origin - Vec2(0, kShadowDrop * placed.fontSize), kOutline, dark);
        PaintLayer(painter, placed, origin, kOutline, dark);
    }
    PaintLayer(painter, placed, origin, 0, color);
}

}  // namespace muster
