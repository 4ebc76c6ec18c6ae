#pragma once

#include "engine/gui/sprites.h"
#include "engine/gui/widget.h"

namespace muster {

/// How a picture that is not sliced meets a rectangle of another shape.
enum class ImageFit { Contain, Cover, Stretch, Tile };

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

    void Paint(Painter& painter) const override;
    bool StopsPresses() const override { return raycastTarget && enabled; }
};

}  // namespace muster
