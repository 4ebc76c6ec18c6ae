/*
 * Sends icons of gold or gems out from the middle of a canvas of its own and on to the matching
 * counter, where a burst goes off. PlayFor and the two flags end in Play, which only sets up
 * tweens and returns at once. Awake has to run before a shower, as it makes the canvas and both
 * bursts, and the counter widgets have to be set by then.
 */
#include "ui/rewards/particles_manager.h"

#include <utility>

#include "engine/tween/tween.h"
#include "progression/reward_text.h"
#include "ui/kit/general_gui.h"
#include "ui/kit/panel_holder.h"
#include "ui/rewards/reward_widgets.h"

namespace muster {
namespace {

constexpr int kPieces = 12;
constexpr float kPieceSize = 76;
constexpr float kSpread = 190;
constexpr float kSpreadSeconds = 0.25f;
constexpr float kStaggerSeconds = 0.04f;
constexpr float kBurstReach = 150;

}  // namespace

void ParticlesManager::Awake() {
    MakeCanvas(CanvasLayer::Info)
        .Bind(canvas)
        .With({
            Make<SparkleBurst>().Size(0).Bind(goldExplodeParticle),
            Make<SparkleBurst>().Size(0).Bind(gemsExplodeParticle),
        });
}

void ParticlesManager::Update() {
    if (std::exchange(b1, false)) PlayGoldParticle();
    if (std::exchange(b2, false)) PlayGemsParticle();
}

void ParticlesManager::PlayFor(const std::vector<RewardItem>& items) {
    for (const RewardItem& item : items) {
        if (item.count > 0 && item.rewardID == RewardsID::RewardIdGold) PlayGoldParticle();
        if (item.count > 0 && item.rewardID == RewardsID::RewardIdGems) PlayGemsParticle();
    }
}

void ParticlesManager::PlayGoldParticle() {
    Play(general_Gui.goldSR, *goldParticleRectTrans, goldParticleSpeed, *goldExplodeParticle);
}

void ParticlesManager::PlayGemsParticle() {
    Play(general_Gui.gemSR, *gemsParticleRectTrans, gemsParticleSpeed, *gemsExplodeParticle);
}

void ParticlesManager::Play(const Sprite& sprite, const Widget& counter, float speed, SparkleBurst& burst) {
    const Vec3 destination = canvas->InverseTransformPoint(counter.Position());
    // Measured from the middle of the canvas, not from where a piece has scattered to, so the
    // pieces of a shower all fly equally long: 900 units at a speed of 900 take 1 second.
    const float seconds = glm::length(destination) / speed;
    burst.localPosition = destination;
    for (int i = 0; i < kPieces; ++i) {
        Widget& piece = *Picture(sprite).Size(kPieceSize).Passing().In(*canvas);
        Tween::LocalMove(piece, Scattered(kSpread), kSpreadSeconds);
        // The delay covers the scatter, so the two moves do not overlap. The first piece leaves
        // after 0.25 s and the last after 0.25 + 0.04 * 11 = 0.69 s.
        Tween::LocalMove(piece, destination, seconds)
            .SetDelay(kSpreadSeconds + kStaggerSeconds * static_cast<float>(i))
            .SetEase(Ease::OutSine)
            .OnComplete([&piece, &burst, leads = i == 0] {
                if (leads) burst.Burst(theme::kGold, kBurstReach);
                piece.Destroy();
            });
    }
}

Vec3 ParticlesManager::Scattered(float reach) {
    const float angle = chance.Range(0.0f, 2 * kPi);
    // The lower bound keeps pieces off the very middle: a reach of 190 gives distances from about
    // 63 to 190.
    return Vec3(std::cos(angle), std::sin(angle), 0) * chance.Range(reach / 3, reach);
}

}  // namespace muster
