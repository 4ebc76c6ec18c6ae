/*
 * Tweens a wheel from its last resting angle to the drawn segment, then asks the view for the
 * prize; each wheel keeps its own angle.
 */
#include "progression/spiner_manager.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "progression/progression_views.h"

namespace muster {
namespace {

constexpr float kSegmentDegrees = 360.0f / SpinerManager::kSegments;
constexpr float kFullTurnsDegrees = 8 * 360;

}  // namespace

void SpinerManager::Update() {
    if (std::exchange(play, false)) RotateSpiner(false, debugIndex);
}

void SpinerManager::RotateSpiner(bool isAD, int targetPos) {
    GameObject* wheel = isAD ? spiner_ad : spiner;
    float& restingRot = isAD ? currentRot_ad : currentRot;
    // Segment 2 rests at -120 and the tween ends at 2880 - 120 = 2760; turn brings both to the
    // same pose, so the next spin starts without a jump.
    const float from = std::exchange(restingRot, -kSegmentDegrees * static_cast<float>(targetPos));

    const auto turn = [wheel](float degrees) { wheel->localRotation = Euler({0, 0, -degrees}); };
    Tween::To(
        *wheel, [from] { return from; }, turn, kFullTurnsDegrees + restingRot, time)
        .SetEase(Ease::InOutQuad)
        .OnComplete([self = Handle(this), isAD] {
            // The component may be gone when the spin ends.
            if (self) self->GetGift(isAD);
        });
}

void SpinerManager::GetGift(bool isAd) {
    view->GetSpinnerReward(isAd);
}

}  // namespace muster
