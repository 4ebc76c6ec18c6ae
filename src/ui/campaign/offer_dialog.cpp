/*
 * Builds a dialog with two offer buttons for the same goods, one paid in gems and one by video,
 * and keeps their terms current. The setters write through pointers that `Build` fills, so a
 * button must be built before they are called.
 */
#include "ui/campaign/offer_dialog.h"

#include <fmt/core.h>

#include "state/player_prefs_saves.h"
#include "ui/kit/general_gui.h"

namespace muster {

// clang-format off
void OfferButton::Build() {
    Node(*this).Size(440, 420).With({
        Picture("glow").At(0, 90).Size(330).Alpha(0.7f),
        Picture(goods).At(0, 96).Size(170).Bind(picture),
        Text("", 72).Row(kCenter, -34, 80, 26).PART(amount),
        Picture("plate").Row(kBottom, 78, 84, 22).With({
            Picture(payment).At(kMidLeft, 44, 0).Size(68).Bind(paymentIcon),
            Text("", theme::kTitle).Inset(84, 8, 22, 8).PART(terms),
        }),
    });
}

void OfferDialog::Build() {
    Make<Dialog>(title, Vec2(1100, 720)).In(*this).With({
        Text(explanation, theme::kBody).Row(kTop, -150, 100, 90).Wrap().Ink(theme::kInk),
        Pressable<OfferButton>("button_amber", goods, general_Gui.gemSR).At(-240, -76).PART(buy),
        Pressable<OfferButton>(general_Gui.ads, goods, "video").At(240, -76).PART(watch),
        CloseButton().PART(close),
    });
}
// clang-format on

void OfferButton::SetPrice(int gems) {
    terms->SetNumber(gems);
    // The colour is worked out here alone, so call this again after the gems change. Holding
    // exactly the price is enough for cream.
    terms->color = PlayerPrefs_Saves::LoadGems() < gems ? Color{1, 0, 0, 0.9f} : theme::kCream.WithAlpha(0.8f);
}

void OfferButton::SetVideosLeft(int watched, int limit, bool dayKnown) {
    const bool hasOneLeft = watched < limit;
    // Without the time, a press asks for it: the count may be another day's.
    interactable = hasOneLeft || !dayKnown;
    sprite = hasOneLeft ? general_Gui.ads : general_Gui.ads_disabled;
    picture->grey = paymentIcon->grey = !hasOneLeft;
    // The count stops at 0: 6 watched of 5 reads as 0, not -1.
    terms->text = fmt::format("Remaining Today: {}", std::max(limit - watched, 0));
}

}  // namespace muster
