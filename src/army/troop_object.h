#pragma once

#include "engine/scene/game_object.h"
#include "state/troop_kind.h"

namespace muster {

class Animator;
class ModelRenderer;

/// The figure of one troop: an animated model over a soft shadow. On its own it only stands; `TroopAgents` makes it
/// fight.
class TroopObject : public GameObject {
public:
    explicit TroopObject(const TroopKind& kind) : kind(kind) {}

    /// Plays the resting animation, if the kind has one.
    void Rest();

    const TroopKind& kind;
    /// Both are components of this object.
    ModelRenderer* model = nullptr;
    Animator* animator = nullptr;
    GameObject* shadow = nullptr;

private:
    void OnCreated() override;
};

}  // namespace muster
