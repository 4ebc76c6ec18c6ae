/*
 * Builds a camp's sign, one line of text above a cost plate and a count plate, and shows or hides
 * the plates by the player's choice. Build binds the widgets that SetVisibility uses, so it must
 * have run first.
 */
#include "army/camp_label.h"

#include "engine/gui/builder.h"
#include "state/player_prefs_settings.h"

namespace muster {

namespace {

constexpr float kHolderY = -65;
constexpr float kCountBesideCostX = 50;

}  // namespace

void CampLabel::Build() {
    WorldCanvas::Build();
    // clang-format off
    AddNodes(*this, {
        Text("", 50).Size(kWidth, 64).PART(info_Txt),
        Picture("plate").At(-82, kHolderY).Size(108, 58).Bind(costHolder).With({
            Picture("power").At(kMidLeft, 14, 2).Size(62),
            Text("", 44).Inset(42, 0, 8, 0).PART(cost_Txt),
        }),
        Picture("plate").At(kCountBesideCostX, kHolderY).Size(140, 58).Bind(countHolder).With({
            Text("", 44).Inset(10, 0, 10, 0).PART(count_Txt),
        }),
    });
    // clang-format on
}

void CampLabel::SetVisibility(std::string_view visibilityID) {
    const bool all = visibilityID == PlayerPrefs_Settings::AllVisible;
    const bool count = all || visibilityID == PlayerPrefs_Settings::CountVisible;
    // An unknown choice leaves here, before either plate is touched.
    if (!count && visibilityID != PlayerPrefs_Settings::NoVisible) return;
    costHolder->SetActive(all);
    countHolder->SetActive(count);
    // With the cost hidden, the count plate moves from x 50 to 0, so that it hangs centred below
    // the name.
    if (count) countHolder->PlaceAt({all ? kCountBesideCostX : 0, kHolderY});
}

}  // namespace muster
