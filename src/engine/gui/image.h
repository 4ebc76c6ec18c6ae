#pragma once

#include <vector>

#include "engine/gui/sprites.h"
#include "engine/gui/widget.h"

namespace muster {

/// How a picture that is not sliced meets a rectangle of another shape.
enum class ImageFit { Contain, Cover, Stretch, Tile };

/// `part` of a picture, in fractions from its bottom left, shown in `rect` of the widget's own space.
struct PicturePiece {
    Rect rect;
    Rect part;
};

/// How a picture is laid onto its widget: the pieces of it that are shown, and the length of one of its pixels in the
/// widget's units, by which the detail to draw is picked.
struct PictureDrawing {
    std::vector<PicturePiece> pieces;
    float unitsPerPixel = 0;
};

/// A picture. One with a border is sliced: its corners keep their size.
class Image : public Widget {
public:
    explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    Sprite sprite;
    /// Multiplies the picture; unlike `alpha`, it does not reach the children.
    Color color;
    /// The share of the width that is drawn, from the left. Values outside 0 to 1 count as the nearer end.
    float fillAmount = 1;
    ImageFit fit = ImageFit::Contain;
    /// Drains the colour.
    bool grey = false;
    /// When off, the picture is neither drawn nor hit, but its children are.
    bool enabled = true;

    /// Whether anything of the picture is drawn.
    bool IsDrawn() const;
    /// The pieces, for a picture of that many pixels; none while nothing is drawn.
    PictureDrawing Drawing(Vec2 pixels) const;
    void Paint(Painter& painter) const override;
    bool StopsPresses() const override { return raycastTarget && enabled; }
};

}  // namespace muster
