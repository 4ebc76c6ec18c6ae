/*
 * Builds the kit's buttons and badges. Each Build sets a default size, places the contents and
 * binds them to public pointers, which are null until then; SetSelected and SetCount therefore
 * need a built widget. The free functions return nodes that a caller can go on to place and size.
 */
#include "ui/kit/controls.h"

#include "ui/kit/theme.h"

namespace muster {

// A button's face lies above its lip, so what stands on it has a wider margin below than above.

void TextButton::Build() {
    Node(*this).Size(320, 110).With({Text(text, 46).Inset(22, 8, 22, 20).PART(label)});
}

Node<TextButton> RaisedButton(std::string_view face, std::string_view text) {
    return Pressable<TextButton>(Sprite(face), std::string(text));
}

void GlyphButton::Build() {
    // The insets leave a square of 64, set 5 above the button's middle to clear the lip.
    Node(*this).Size(104).With({Picture(glyph).Inset(20, 15, 20, 25).PART(icon)});
}

Node<GlyphButton> IconButton(std::string_view face, std::string_view glyph) {
    return Pressable<GlyphButton>(Sprite(face), Sprite(glyph));
}

void PriceButton::Build() {
    const bool captioned = !text.empty();
    // With a caption the price moves down to -14, making way for the caption at 34, and the button
    // grows by 20. Without one it stands 5 above the middle.
    const float y = captioned ? -14 : 5;
    // clang-format off
    Node(*this).Size(320, captioned ? 130 : 110).With({
        Group().Row(kCenter, y, 60, 24).With({
            Picture(currency).At(kMidLeft, 30, 0).Size(60).PART(icon),
            Text("", 46).Inset(60, 0, 10, 0).PART(price),
        }),
    });
    // clang-format on
    if (captioned) Text(text, 30).Row(kCenter, 34, 36, 18).PART(caption).In(*this);
}

void TabButton::SetSelected(bool selected) {
    sprite = selected ? "tab_on" : "tab_off";
    label->color = selected ? theme::kCream : theme::kCream.WithAlpha(0.7f);
}

Node<Button> BackButton() {
    return Pressable("button_back").At(kTopLeft, 80, -66).Size(112);
}

Node<Button> CloseButton() {
    return Pressable("button_close").At(kTopRight, -24, -24).Size(104);
}

void Badge::Build() {
    Node(*this).At(kTopRight, -16, -16).Size(56).With({Text("!", 34).Inset(8, 4, 8, 6).PART(label)});
}

void Badge::SetCount(int count) {
    // Only 0 hides the badge; a negative count would show.
    SetActive(count != 0);
    label->SetNumber(count);
}

Node<Badge> AttentionMark() {
    return Make<Badge>().Having<Bob>(Vec2(0, 5));
}

Node<AnimatedWidget> TapHint() {
    const Node<AnimatedWidget> hand = Animated("hand").Size(0);
    hand->SetAnimation("Holding_generic", true);
    return hand;
}

}  // namespace muster
