#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace muster {

/// Four arrows that point in at what is selected and bob gently. They follow their target without being its children,
/// so that they outlive it.
class SelectionEffect : public Component {
public:
    /// Builds the arrows, hidden, under `root`.
    explicit SelectionEffect(GameObject& root);

    /// `distance` is from the target's centre to the arrows' tips, along its right and its forward.
    /// The whole cross of arrows is turned by `degrees`.
    void Show(GameObject& newTarget, Vec2 distance, float arrowScale, float degrees = 0);
    void Hide();

    void LateUpdate() override;

private:
    GameObject& frame;
    std::array<GameObject*, 4> arrows{};
    Handle<GameObject> target;
    Vec2 reach{0};
    Quat turn = kNoRotation;
    float shownAt = 0;
};

}  // namespace muster
