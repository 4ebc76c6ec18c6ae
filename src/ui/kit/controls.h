#pragma once

#include "engine/gui/builder.h"
#include "ui/kit/motion.h"

namespace muster {

/// A button of any class, made from `args`, that sinks when it is pressed.
template <class B = Button, class... Args>
Node<B> Pressable(Args&&... args) {
    return Make<B>(std::forward<Args>(args)...).template Having<ButtonAnim>();
}

/// A raised button with a caption, 320x110 unless it is given a size.
class TextButton : public Button {
public:
    TextButton(Sprite face, std::string text) : Button(std::move(face)), text(std::move(text)) {}

    Label* label = nullptr;

private:
    void Build() override;

    std::string text;
};

/// `face` is "button_green" to go on, "button_amber" to buy, "button_red" to close and "button_grey" when locked.
Node<TextButton> RaisedButton(std::string_view face, std::string_view text);

/// A button with a glyph on it, 104x104.
class GlyphButton : public Button {
public:
    GlyphButton(Sprite face, Sprite glyph) : Button(std::move(face)), glyph(std::move(glyph)) {}

    Image* icon = nullptr;

private:
    void Build() override;

    Sprite glyph;
};

Node<GlyphButton> IconButton(std::string_view face, std::string_view glyph);

/// A raised button that shows a currency and a price, below a caption if it has one. 320x110, or 320x130 with one.
class PriceButton : public Button {
public:
    PriceButton(Sprite face, Sprite currency, std::string text = {})
        : Button(std::move(face)), currency(std::move(currency)), text(std::move(text)) {}

    Image* icon = nullptr;
    Label* price = nullptr;
    /// Null without a caption.
    Label* caption = nullptr;

private:
    void Build() override;

    Sprite currency;
    std::string text;
};

/// One of a row of tabs, 300x96.
class TabButton : public TextButton {
public:
    explicit TabButton(std::string text) : TextButton("tab_off", std::move(text)) {}

    void SetSelected(bool selected);
};

/// A full screen's way back, in its top left corner.
Node<Button> BackButton();
/// A dialog's way out, on its top right corner.
Node<Button> CloseButton();

/// A small red badge with a number or a sign, on its parent's top right corner.
class Badge : public Image {
public:
    Badge() : Image("badge_red") {}

    Label* label = nullptr;

    /// Shows the number, or hides the badge for 0.
    void SetCount(int count);

private:
    void Build() override;
};

/// A bobbing "!" on its parent's top right corner.
Node<Badge> AttentionMark();
/// A hand that taps its parent, for a first-time hint.
Node<AnimatedWidget> TapHint();

}  // namespace muster
