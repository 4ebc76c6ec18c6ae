/*
 * Keeps a frame of four arrows on a target by copying its position and rotation after each update.
 * The frame hides itself when the target is inactive or gone.
 */
#include "army/selection_effects.h"

#include "engine/render/model_renderer.h"

namespace muster {

namespace {

constexpr float kBobsPerSecond = 1.6f;
constexpr float kBobDistance = 0.12f;
constexpr float kHeight = 0.1f;

}  // namespace

SelectionEffect::SelectionEffect(GameObject& root) : frame(root.CreateChild("Selection")) {
    for (size_t i = 0; i < arrows.size(); ++i) {
        arrows[i] = &frame.CreateChild("Arrow");
        arrows[i]->localRotation = Euler({0, 90.0f * i, 0});
        arrows[i]->Add<ModelRenderer>("markers/selection_arrow").castsShadow = false;
    }
    Hide();
}

void SelectionEffect::Show(GameObject& newTarget, Vec2 distance, float arrowScale, float degrees) {
    target = &newTarget;
    reach = distance;
    turn = Euler({0, degrees, 0});
    shownAt = Time::Now();
    for (GameObject* arrow : arrows) arrow->localScale = Vec3(arrowScale);
    // Puts the arrows in place at once, instead of leaving them at the former target until the
    // next update.
    LateUpdate();
}

void SelectionEffect::Hide() {
    target = nullptr;
    frame.SetActive(false);
}

void SelectionEffect::LateUpdate() {
    frame.SetActive(target && target->ActiveInHierarchy());
    if (!frame.ActiveSelf()) return;
    frame.SetPosition(target->Position() + kUp * kHeight);
    frame.SetRotation(target->Rotation() * turn);
    // Runs from 0.24 at the moment of showing down to 0 and back, so the arrows never come nearer
    // than the reach.
    const float bob = kBobDistance * (1 + std::cos((Time::Now() - shownAt) * kBobsPerSecond * 2 * kPi));
    for (GameObject* arrow : arrows) {
        // The turned forward vector has one non-zero axis, which picks reach.x or reach.y for that
        // arrow.
        arrow->localPosition = arrow->localRotation * kForward * (Vec3(reach.x, 0, reach.y) + bob);
    }
}

}  // namespace muster
