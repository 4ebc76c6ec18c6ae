#pragma once

#include "engine/scene/game_object.h"
#include "state/troop_kind.h"

namespace muster {

class CampLabel;
class ModelRenderer;
class TroopObject;

/// The camp of one troop kind: its building, an idle figure in front of it, and its label.
class CampObject : public GameObject {
public:
    /// The box that a press must hit.
    static constexpr Vec3 kSize{3.4f, 1.7f, 3};
    static constexpr Vec3 kLabelPlace{0, 0, -1.6f};
    /// How far the roofs rise on the screen above the camp's middle, in world units; only flags and spires go higher.
    static constexpr float kSkyline = 2.05f;

    CampObject(const TroopKind& kind, Color sideColor) : kind(kind), sideColor(sideColor) {}

    const TroopKind& kind;
    ModelRenderer* building = nullptr;
    TroopObject* figure = nullptr;
    CampLabel* worldCanvas = nullptr;

private:
    void OnCreated() override;

    Color sideColor;
};

}  // namespace muster
