/*
 * Checks that the ribbon naming a camp can't be taken for the name of another. It projects the
 * tent and figure of each active camp to the screen, finds the named camp by the arrow's place on
 * the ground, and compares the ribbon with all the others. A camp is at fault with it when the
 * ribbon covers one of its parts, or stands as near to it as to the named one. Nothing is tested
 * while the ribbon is hidden, or without a camera or a camp.
 */
#include "playtest/ribbon_audit.h"

#include <limits>

#include "app/main_scene.h"
#include "army/army_manager.h"
#include "army/camp_label.h"
#include "engine/gui/canvas.h"
#include "engine/gui/inspection.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "ui/camp/camp_gui.h"
#include "ui/ui_manager.h"

namespace muster::playtest {

namespace {

/// The part of the screen that a model takes as it is drawn, in its present pose; nothing where it is out of sight.
std::optional<Rect> DrawnBounds(const Camera& camera, const ModelRenderer& renderer) {
    if (!renderer.Object().ActiveInHierarchy()) return std::nullopt;
    // JointMatrices writes into this buffer, so it needs one place for each joint of the model
    // beforehand.
    std::vector<Mat4> matrices(renderer.GetModel().joints.size());
    renderer.JointMatrices(matrices);
    // Starts inside out, so that the first point sets both corners. If no vertex lies in front of
    // the camera it stays that way, and counts as empty below.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const MeshVertex& vertex : renderer.DrawnMesh().vertices) {
        // The first tag of a vertex is the index of the joint that moves it.
        const Vec3 point = camera.WorldToScreenPoint(Vec3(matrices[vertex.tags[0]] * Vec4(vertex.position, 1)));
        // A vertex behind the camera has no meaningful place on the screen and would stretch the
        // bounds.
        if (point.z <= 0) continue;
        bounds = {glm::min(bounds.min, Vec2(point)), glm::max(bounds.max, Vec2(point))};
    }
    return bounds.IsEmpty() ? std::nullopt : std::optional(bounds);
}

struct DrawnCamp {
    const CampObject* camp;
    /// Its tent and its figure, where they are drawn.
    std::vector<Rect> parts;
};

std::vector<DrawnCamp> DrawnCamps(const Army_Manager& army, const Camera& camera) {
    std::vector<DrawnCamp> camps;
    for (const ArmyInspector& kind : army.GetArmyInspectorValues()) {
        if (!kind.Camp->ActiveInHierarchy()) continue;
        // The reference holds only until the next camp is added, which may move the whole list.
        DrawnCamp& drawn = camps.emplace_back(kind.Camp);
        for (const ModelRenderer* part : {kind.Camp->building, kind.Camp->figure->model}) {
            if (const std::optional<Rect> bounds = DrawnBounds(camera, *part)) drawn.parts.push_back(*bounds);
        }
    }
    return camps;
}

float DistanceTo(const DrawnCamp& drawn, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    // Clamping gives the nearest point of the part, or the point itself when it lies inside, at
    // distance 0. For a part from (10, 0) to (20, 10), the point (26, 18) clamps to (20, 10) and
    // is 10 away.
    for (const Rect& part : drawn.parts)
        nearest = std::min(nearest, glm::distance(point, glm::clamp(point, part.min, part.max)));
    return nearest;
}

/// The camp that the arrow stands over, which the ribbon names.
const DrawnCamp* NamedCamp(const std::vector<DrawnCamp>& camps, Vec3 arrow) {
    // Only the distance along the ground counts, as the arrow's height over the camp says nothing
    // about which camp it means.
    const auto away = [arrow](const DrawnCamp& drawn) {
        const Vec3 camp = drawn.camp->Position();
        return glm::distance(Vec2(camp.x, camp.z), Vec2(arrow.x, arrow.z));
    };
    const auto nearest = std::ranges::min_element(camps, {}, away);
    // The result points into the list that was passed in, so that list must outlive it and stay
    // unchanged.
    return nearest == camps.end() ? nullptr : &*nearest;
}

}  // namespace

std::vector<std::string> AuditFocusRibbon(MainScene& scene) {
    std::vector<std::string> faults;
    const Camp_Gui& gui = *scene.ui_Manager->camp_Gui;
    const Widget& ribbon = *gui.focusTroop_Ribbon;
    const Camera* camera = Camera::Foremost(scene.root.GetWorld());
    if (!ribbon.IsShown() || !camera) return faults;
    const std::vector<DrawnCamp> camps = DrawnCamps(*scene.army_Manager, *camera);
    const DrawnCamp* named = NamedCamp(camps, gui.focusTroop_Rect->Position());
    if (!named) return faults;
    const Rect drawn = ribbon.ScreenRect();
    // A ribbon drawn smaller than its full size is judged at full size: drawn at 80 by 20 with a
    // full size of 200 by 40, it counts as 200 by 40 around the same centre.
    const Rect area = Rect::Around(drawn.Center(), glm::max(drawn.Size(), ribbon.Size() * Canvas::ScreenScale()));
    const float toNamed = DistanceTo(*named, area.Center());
    const std::string name = IdOf(ribbon);
    for (const DrawnCamp& other : camps) {
        // Comparing addresses works because the named camp is an element of this same list.
        if (&other == named) continue;
        const std::string camp = other.camp->worldCanvas->id;
        if (std::ranges::any_of(other.parts, [&](const Rect& part) { return !part.Overlap(area).IsEmpty(); }))
            faults.push_back(name + " lies on the camp of " + camp);
        // Being equally near is a fault as well, since the ribbon then favours neither camp.
        if (DistanceTo(other, area.Center()) <= toNamed)
            faults.push_back(name + " stands nearer " + camp + " than " + named->camp->worldCanvas->id);
    }
    return faults;
}

}  // namespace muster::playtest
