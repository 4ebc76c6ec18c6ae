#pragma once

#include "engine/core/random.h"
#include "engine/gui/sprites.h"
#include "engine/scene/component.h"

namespace muster {

class SparkleBurst;
class Widget;
struct RewardItem;

/// Flies a shower of gold or gems from the middle of the screen to its counter, where it bursts. The showers lie on a
/// canvas in front of the panels, since anything in the world would be hidden by them. Flights may overlap.
class ParticlesManager : public Component {
public:
    /// The icons of the counters, which have the same place on every screen.
    const Widget* goldParticleRectTrans = nullptr;
    const Widget* gemsParticleRectTrans = nullptr;
    /// Layout units a second.
    float goldParticleSpeed = 900;
    float gemsParticleSpeed = 900;
    /// A developer's aids: setting one plays the gold or the gems once.
    bool b1 = false;
    bool b2 = false;

    void PlayGoldParticle();
    void PlayGemsParticle();
    /// Plays the gold and the gems that are among the items.
    void PlayFor(const std::vector<RewardItem>& items);

    void Awake() override;
    void Update() override;

private:
    void Play(const Sprite& sprite, const Widget& counter, float speed, SparkleBurst& burst);
    Vec3 Scattered(float reach);

    Widget* canvas = nullptr;
    SparkleBurst* goldExplodeParticle = nullptr;
    SparkleBurst* gemsExplodeParticle = nullptr;
    RandomGenerator chance{1};
};

}  // namespace muster
