/*
 * Maps the fraction of time passed to the fraction of motion done, with one formula for each ease.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace muster {

namespace {

// Runs below 0 before it climbs to 1: at 0.4 it gives about -0.1, so the motion first backs away.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Makes both ends exact; OutExpo's formula would reach only about 0.999 at 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::OutCirc: return std::sqrt(1 - rest * rest);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(rest);
    }
    return t;
}

}  // namespace muster
