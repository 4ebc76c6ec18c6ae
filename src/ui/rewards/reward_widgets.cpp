/*
 * Holds the small pieces that the reward screens share: a tile that shows an id with its count, a
 * burst of sparkles, and the springing entrance. Tiles and bursts make their children once in
 * Build and only change them afterwards, so Show and Burst can be called again and again.
 */
#include "ui/rewards/reward_widgets.h"

#include <cmath>

#include "engine/gui/widget_tweens.h"
#include "progression/reward_text.h"
#include "ui/kit/general_gui.h"
#include "ui/rewards/reward_looks.h"

namespace muster {

// clang-format off
void RewardTile::Build() {
    AddNodes(*this, {
        Picture("glow").Inset(-4, -8, -4, 4).Tint(Color::Hex(0xFFD98A, 0.75f)),
        Picture().PART(icon),
        Text("", 48).PART(count),
        Picture("check").At(kTopRight, -16, -16).Size(58).Hidden().PART(receivedMark),
    });
    // clang-format on
    count->SetAnchors({0.06f, 0.05f}, {0.94f, 0.33f}, {});
}

void RewardTile::Show(std::string_view rewardID, int number) {
    const Rarity rarity = RarityOfReward(rewardID);
    sprite = rarity == Rarity::None ? "cell_brown" : GetBackGroundUpgradeBasedOnRarity(rarity);
    // A chest's picture leaves room for its open lid, so it is drawn larger.
    const float margin = IsChestID(rewardID) ? -0.02f : (rarity == Rarity::None ? 0.14f : 0.04f);
    // The icon is shifted up to clear the count. A margin of 0.14 spans 0.14 to 0.86 across and
    // 0.25 to 0.95 up; a troop's 0.04 reaches 1.05, a little over the top edge.
    icon->SetAnchors({margin, margin + 0.11f}, {1 - margin, 1.09f - margin}, {});
    icon->sprite = GetRewardSpriteBasedOnID(rewardID);
    count->text = TimesText(number);
}

void SparkleBurst::Build() {
    constexpr int kSparkles = 22;
    Node(*this).Size(0).Passing();
    for (int i = 0; i < kSparkles; ++i) sparkles.push_back(&*Picture("sparkle").Size(72).Alpha(0).In(*this));
}

void SparkleBurst::Burst(Color color, float reach) {
    // The sparkles share the circle evenly, 360 / 22 or about 16 degrees apart; only their
    // distance, time, size and tint are drawn by chance.
    const float step = 2 * kPi / static_cast<float>(sparkles.size());
    for (float angle = 0; Image * sparkle : sparkles) {
        const float seconds = chance.Range(0.6f, 1.1f);
        const Vec3 end = Vec3(std::cos(angle), std::sin(angle), 0) * reach * chance.Range(0.45f, 1.0f);
        angle += step;

        // The sparkles are reused, so a burst that follows quickly has to end the last one's moves
        // and fades before it puts them back in the middle.
        Tween::Kill(*sparkle);
        Node(*sparkle)
            .At(0, 0)
            .Alpha(1)
            .Scale(chance.Range(0.5f, 1.3f))
            .Tint(chance.Range(0, 3) ? color : theme::kCream);
        Tween::LocalMove(*sparkle, end, seconds).SetEase(Ease::OutCubic);
        Fade(*sparkle, 0, seconds).SetEase(Ease::InQuad);
    }
}

void SpringUp(Widget& widget, float delay) {
    // Ends what is running on the widget, so a move that should go along with the spring has to be
    // started after this call. The scale drops to 0 at once, which keeps the widget unseen during
    // the delay.
    Tween::Kill(widget);
    widget.SetScale(0);
    Tween::Scale(widget, 1, 0.35f).SetEase(Ease::OutBack).SetDelay(delay);
}

}  // namespace muster
