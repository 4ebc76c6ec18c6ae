#pragma once

#include "engine/gui/builder.h"

namespace muster {

/// A sliced frame that stops presses: "panel_wood", "panel_parchment", "panel_slate" and so on.
Node<Image> Frame(std::string_view sprite);
/// A picture that covers the screen and stops presses.
Node<Image> Backdrop(std::string_view sprite);
/// Darkens all that lies behind it and stops presses.
Node<Image> Dimmer();
/// Slowly turning rays, to stand behind a prize.
Node<Image> Rays(Color color, float size);

/// A ribbon with a title, 120 high.
class Ribbon : public Image {
public:
    Ribbon(Sprite sprite, std::string text, float width)
        : Image(std::move(sprite)), text(std::move(text)), width(width) {}

    Label* label = nullptr;

private:
    void Build() override;

    std::string text;
    float width;
};

/// A framed sheet with a ribbon across its top edge, which springs up when it is shown. On the usual parchment, text
/// reads best as `.Ink(theme::kInk)`. Put a `Dimmer` before it and a `CloseButton` in it.
class Dialog : public Image {
public:
    Dialog(std::string text, Vec2 size, Sprite sprite = "panel_dialog")
        : Image(std::move(sprite)), text(std::move(text)), size(size) {}

    Ribbon* title = nullptr;

private:
    void Build() override;

    std::string text;
    Vec2 size;
};

/// The wooden bar across the top of a full screen, with the title beside the place of the `BackButton`. It covers the
/// top `kHeaderHeight` units.
Node<Image> ScreenHeader(std::string_view title);
constexpr float kHeaderHeight = 136;

}  // namespace muster
