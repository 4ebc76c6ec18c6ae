#pragma once

#include <string>

#include "engine/gui/text_layout.h"
#include "engine/gui/widget.h"

namespace muster {

/// A text in a box, outlined and shadowed. It shrinks when it would leave the box.
class Label : public Widget {
public:
    explicit Label(std::string text = {}, float fontSize = 40) : text(std::move(text)), fontSize(fontSize) {}

    std::string text;
    float fontSize;
    Color color = Color::Hex(0xFFE5C5);
    Color outlineColor = Color::Hex(0x26170D);
    /// The outline and its drop shadow. Off for ink on a light ground.
    bool outlined = true;
    Vec2 alignment = kCenter;
    bool wrap = false;
    /// Reads "<#RRGGBB>" and "</color>" as colour marks. Switch it off for text that players wrote.
    bool richText = true;

    void SetNumber(long long number) { text = std::to_string(number); }

    const TextLayout& Layout() const;
    void Paint(Painter& painter) const override;

private:
    mutable std::string laidOutText;
    mutable TextFormat laidOutFormat;
    mutable TextLayout layout;
};

}  // namespace muster
