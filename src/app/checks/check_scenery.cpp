/*
 * Checks that the places' models and effects can be found and that scattered props leave the
 * battlefield clear. CheckPlace first goes over the names in the JSON, then scatters the props of
 * the parsed place to learn where they stand.
 */
#include <fmt/core.h>

#include "app/checks/content_checks.h"
#include "app/checks/data_references.h"
#include "app/game_content.h"
#include "engine/anim/animator_library.h"
#include "engine/core/data.h"
#include "engine/render/model.h"
#include "ui/environment/scenery.h"

namespace muster {
namespace {

/// Where troops fight: it must be level, with nothing on it that they would have to walk around.
const Vec4 kBattlefield(-36, -10.5f, 36, 10.5f);
constexpr float kAnkleHeight = 0.7f;

void CheckPlace(EnvironmentType type, const Place& place) {
    const DataNode file = DataFile("places/" + PlaceName(type) + ".json");
    for (const DataNode& rule : file["props"].Items()) {
        for (const DataNode& model : rule["models"].Items()) RequireModel(model, "scenery/");
    }
    if (const auto effects = file.Find("effects")) {
        for (const DataNode& placed : effects->Items()) RequireEffect(placed["effect"]);
    }
    // This place is let off the battlefield rule only; its references were checked above.
    if (type == EnvironmentType::None) return;
    for (const Prop& prop : ScatterProps(place)) {
        const Model& model = *ModelLibrary::Get(prop.model);
        const bool isOnField = DepthInBox(kBattlefield, {prop.position.x, prop.position.z}) > 0;
        // A model 2 high passes at scale 0.25, where it reaches 0.5, and fails at scale 0.5, where
        // it reaches 1.
        if (isOnField && (prop.position.y != 0 || model.max.y * prop.scale > kAnkleHeight)) {
            file["props"].Fail(fmt::format("puts {} on the battlefield", prop.model));
        }
    }
}

}  // namespace

void CheckScenery(const GameContent& content) {
    AnimatorLibrary::Get("scenery");
    for (const auto& [type, place] : content.places) CheckPlace(type, place);
}

}  // namespace muster
