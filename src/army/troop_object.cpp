/*
 * Builds a troop's figure when the object is created: a model and an animator that share one asset
 * name, over a blob shadow sized from the kind's footprint.
 */
#include "army/troop_object.h"

#include <fmt/core.h>

#include "engine/anim/animator.h"
#include "engine/core/enum_names.h"
#include "engine/render/decal.h"
#include "engine/render/model_renderer.h"
#include "state/footprint.h"

namespace muster {

namespace {

constexpr Color kShadowColor{0, 0, 0, 0.38f};

}  // namespace

void TroopObject::OnCreated() {
    const std::string asset = TroopArtName(kind.army);
    model = &Add<ModelRenderer>(asset);
    animator = &Add<Animator>(AnimatorLibrary::Get(asset));

    // A footprint's width lies along the troop's facing.
    const CellRect cells = Footprint({}, kind.cellType);
    shadow = &CreateChild("Shadow");
    // The 0.2 is added to both sides, so a footprint 1 deep and 2 wide gets a blob of 1.2 by 2.2.
    shadow->Add<Decal>(DecalShape::Blob, Vec2(cells.Depth(), cells.Width()) + 0.2f, kShadowColor);
}

void TroopObject::Rest() {
    if (kind.canRest) animator->SetTrigger(Animator::StringToHash("Rest"));
}

}  // namespace muster
