/*
 * Puts a camp together from child objects when it is created: the building, a figure of the troop
 * kind and the label. The camp itself carries the layer and the collider for presses, and keeps
 * pointers to the parts so that other code can update them.
 */
#include "army/camp_object.h"

#include <fmt/core.h>

#include "army/camp_label.h"
#include "army/troop_object.h"
#include "engine/anim/animator.h"
#include "engine/core/enum_names.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/collider.h"
#include "state/footprint.h"
#include "state/layers.h"

namespace muster {

namespace {

constexpr float kBuildingScale = 0.84f;
constexpr Vec3 kFigurePlace{1.1f, 0, -0.95f};
constexpr float kFigureTurn = 150;

/// Large kinds are shown smaller, so that they fit in front of their camp.
float FigureScale(CellType cellType) {
    // The scale is one over the root of the width: a width of 1 stays at 1, and a width of 4
    // shrinks to 0.5.
    return 1 / std::sqrt(static_cast<float>(Footprint({}, cellType).Width()));
}

}  // namespace

void CampObject::OnCreated() {
    layer = Layers::Camp;
    // Raised by half its height, 0.85, so that the box stands on the ground.
    Add<BoxCollider>(Vec3(0, kSize.y / 2, 0), kSize);

    // A child of its own, so that its turn and scale do not affect the collider, the figure or the
    // label.
    GameObject& site = CreateChild("Building");
    site.localRotation = Euler({0, 90, 0});
    site.localScale = Vec3(kBuildingScale);
    building = &site.Add<ModelRenderer>("");
    building->isScenery = true;
    building->sideColor = sideColor;
    site.Add<Animator>(AnimatorLibrary::Get("scenery"));

    figure = &CreateChild<TroopObject>("Figure", kind);
    figure->localPosition = kFigurePlace;
    figure->localRotation = Euler({0, kFigureTurn, 0});
    figure->localScale = Vec3(FigureScale(kind.cellType));
    figure->model->sideColor = sideColor;

    worldCanvas = &CreateChild<CampLabel>("Label");
    worldCanvas->id = fmt::format("army_Manager.{}", EnumName(kind.army));
    worldCanvas->localPosition = kLabelPlace;
}

}  // namespace muster
