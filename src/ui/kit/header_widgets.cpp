/*
 * Lays out the pieces of a screen's header: currency counters, a level star and the player's
 * badge. Each `Build` makes the children and stores pointers to them in the public fields, which
 * are null before it runs; the real values are then written through those pointers.
 */
#include "ui/kit/header_widgets.h"

#include "ui/kit/theme.h"

namespace muster {

// clang-format off
void CurrencyButton::Build() {
    Node(*this).Size(310, 88).With({
        Picture("plate").Inset(30, 10, 24, 10),
        Picture(currency).At(kMidLeft, 42, 0).Size(88).PART(icon),
        Text("0", theme::kBody).Inset(88, 16, 74, 16).PART(amount),
        Picture("button_plus").At(kMidRight, -36, -2).Size(72),
    });
}

void LevelStar::Build() {
    Node(*this).Size(128).With({Text("", 54).Size(70, 60).PART(label)});
}

void ProfileBadge::Build() {
    // The gold backing is 321x47 against the bar's 316x42, so it shows past the bar's edge.
    // `Expose` hands out the star's inner label as `playerLevel`.
    Node(*this).Size(600, 128).With({
        Picture("plate").Inset(60, 8, 0, 8),
        Text("", 34).At(kTopLeft, 280, -40).Size(280, 44).Align(kMidLeft).Verbatim().PART(playerName),
        Picture("white_round").At(kTopLeft, 262, -85).Size(321, 47).Tint(theme::kGold.WithAlpha(0.45f)),
        Make<ProgressBar>("bar_blue").At(kTopLeft, 262, -85).Size(316, 42).PART(experience),
        Make<LevelStar>().At(kMidLeft, 64, 0).Expose([](LevelStar& star) { return star.label; }, playerLevel, ".level"),
        Picture("trophy").At(kMidRight, -134, 0).Size(64),
        Text("", theme::kBody).At(kMidRight, -60, 0).Size(86, 50).PART(trophies),
    });
}
// clang-format on

Node<CurrencyButton> GoldCounter() {
    return Pressable<CurrencyButton>("gold").At(kTopRight, -630, -64);
}

// At 310 wide and 325 apart, the two counters keep 15 units between them.
Node<CurrencyButton> GemsCounter() {
    return Pressable<CurrencyButton>("gems").At(kTopRight, -305, -64);
}

}  // namespace muster
