/*
 * Measures what the camp field takes of the screen, as rectangles in pixels. FieldSeenBy goes
 * through the camps, then the three grids with their troops, then the troop in hand, and passes
 * the box of each to ProjectedBox, which bounds its projected corners. A box with a corner behind
 * the camera is left out. Nothing is kept between calls, so a result holds for the camera and the
 * positions of that moment.
 */
#include "army/field_on_screen.h"

#include <array>

#include "army/army_manager.h"
#include "army/camp_object.h"
#include "army/drag_troop_manager.h"
#include "army/grid_manager.h"
#include "army/troop_object.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"

namespace muster {
namespace {

/// The box around the rest pose of the troop's model, where it stands.
Bounds BoxOf(const TroopObject& troop) {
    const Model& model = troop.model->GetModel();
    return {model.min, model.max};
}

}  // namespace

std::optional<Rect> ProjectedBox(const Camera& camera, const Mat4& toWorld, const Bounds& box) {
    std::optional<Rect> area;
    // The three bits of `corner` choose the maximum or the minimum on x, y and z: corner 5 is
    // binary 101, which takes max.x, min.y and max.z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                         (corner & 4) ? box.max.z : box.min.z);
        const Vec3 point = camera.WorldToScreenPoint(Vec3(toWorld * Vec4(local, 1)));
        // A point behind the camera has no usable place on the screen, and bounds made from the
        // other corners would be wrong, so the whole box is given up.
        if (point.z <= 0) return std::nullopt;
        const Rect at{Vec2(point), Vec2(point)};
        area = area ? Rect{glm::min(area->min, at.min), glm::max(area->max, at.max)} : at;
    }
    return area;
}

namespace {

void AddTroops(const Camera& camera, const GameObject& holder, std::vector<FieldOnScreen::Thing>& things) {
    for (const GameObject& child : holder.Children()) {
        const auto* troop = dynamic_cast<const TroopObject*>(&child);
        if (!troop || !troop->ActiveInHierarchy()) continue;
        if (const std::optional<Rect> area = ProjectedBox(camera, troop->WorldMatrix(), BoxOf(*troop)))
            things.push_back({troop, *area});
    }
}

}  // namespace

FieldOnScreen FieldSeenBy(const Camera& camera, const Army_Manager& army, const Grid_Manager& grids,
                          const DragTroop_Manager& drag) {
    FieldOnScreen seen;
    if (army.camps.ActiveInHierarchy()) {
        const Vec3 half = CampObject::kSize / 2.0f;
        // One box in local space serves every camp: centred on x and z, and rising from the ground
        // to the skyline.
        const Bounds camp{{-half.x, 0, -half.z}, {half.x, CampObject::kSkyline, half.z}};
        for (const GameObject& child : army.camps.Children()) {
            if (!child.ActiveInHierarchy()) continue;
            if (const std::optional<Rect> area = ProjectedBox(camera, child.WorldMatrix(), camp))
                seen.things.push_back({&child, *area});
        }
    }
    for (const GridParent* grid : {grids.gridCamp_Parent, grids.gridPlayer_Parent, grids.gridEnemy_Parent}) {
        if (!grid->ActiveInHierarchy()) continue;
        const Vec4 plot = grid->Plot();
        // The plot is already in world space, hence the identity matrix. It holds the lower x and
        // z, then the upper ones: (1, 2, 5, 8) becomes a flat box from (1, 0, 2) to (5, 0, 8).
        if (const std::optional<Rect> area = ProjectedBox(camera, Mat4(1), {{plot.x, 0, plot.y}, {plot.z, 0, plot.w}}))
            seen.things.push_back({grid, *area});
        AddTroops(camera, *grid->troops, seen.things);
    }
    if (const TroopObject* held = drag.HeldTroop()) seen.held = ProjectedBox(camera, held->WorldMatrix(), BoxOf(*held));
    return seen;
}

}  // namespace muster
