/*
 * Makes the surfaces that screens and dialogs stand on. Frame, and through it Backdrop and
 * ScreenHeader, is blocking, as are Dimmer and Dialog, whereas Rays and Ribbon are mere
 * decoration.
 */
#include "ui/kit/frames.h"

#include "ui/kit/motion.h"
#include "ui/kit/theme.h"

namespace muster {

Node<Image> Frame(std::string_view sprite) {
    return Picture(sprite).Blocking();
}

Node<Image> Backdrop(std::string_view sprite) {
    return Frame(sprite).Fit(ImageFit::Cover);
}

Node<Image> Dimmer() {
    return Solid(theme::kDim).Blocking();
}

Node<Image> Rays(Color color, float size) {
    return Picture("rays").Size(size).Tint(color).Having<Spin>(12.0f);
}

void Ribbon::Build() {
    Node(*this).Size(width, 120).With({Text(text, theme::kTitle).Row(kTop, -49, 70, 90).PART(label)});
}

void Dialog::Build() {
    // The ribbon is 160 narrower than the dialog, up to 760: a width of 800 gives 640, and 1000
    // gives 760. A dialog must therefore be wider than 160.
    const Node<Ribbon> ribbon = Make<Ribbon>("ribbon_blue", text, std::min(size.x - 160, 760.0f));
    Node(*this).Size(size.x, size.y).Blocking().Having<PopIn>().With({ribbon.At(kTop, 0, -22).PART(title)});
}

Node<Image> ScreenHeader(std::string_view title) {
    const Node<Label> label = Text(title, 62).Pivot(kMidLeft).At(kTopLeft, 160, -62).Size(520, 90).Align(kMidLeft);
    return Frame("header_bar").Pivot(kTop).Row(kTop, 0, kHeaderHeight + 20, -10).With({label});
}

}  // namespace muster
