#pragma once

#include "engine/scene/component.h"

namespace muster {

class WheelView;

/// Turns the two prize wheels to a segment that was drawn beforehand. Segment i rests under the pointer when the wheel
/// stands at 60 * i degrees about z.
class SpinerManager : public Component {
public:
    static constexpr int kSegments = 6;

    WheelView* view = nullptr;
    GameObject* spiner = nullptr;     ///< The gem wheel.
    GameObject* spiner_ad = nullptr;  ///< The video wheel.
    float time = 8;                   ///< Seconds that a spin lasts.

    /// A developer's aid: setting `play` spins the gem wheel to `debugIndex` once.
    bool play = false;
    int debugIndex = 0;

    /// Spins the video wheel (`isAD`) or the gem wheel to segment `targetPos`, then asks for its prize.
    void RotateSpiner(bool isAD, int targetPos);

    void Update() override;

private:
    void GetGift(bool isAd);

    float currentRot = 0;
    float currentRot_ad = 0;
};

}  // namespace muster
