/*
 * Keeps places, camps and castles within their triangle budgets and the battlefield free of
 * obstacles. CheckScenery loads the scenery animator, then checks each place with its props and
 * effects, the two model folders, and last that every model file can be read on its own.
 */
#include <fmt/core.h>

#include <algorithm>

#include "app/game_content.h"
#include "content/checks.h"
#include "engine/anim/animator_library.h"
#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/render/model.h"
#include "engine/render/model_file.h"
#include "engine/render/particle_effect.h"
#include "ui/environment/scenery.h"

namespace muster::content {
namespace {

/// For a whole place seen from afar, where its props are drawn in low detail.
constexpr int kPlaceTriangles = 40000;
constexpr int kCampTriangles = 2500;
constexpr int kCastleTriangles = 10000;
/// Where troops fight: it must be level, with nothing on it that they would have to walk around.
const Vec4 kBattlefield(-36, -10.5f, 36, 10.5f);
// The tallest that a prop on the battlefield may be, after scaling.
constexpr float kAnkleHeight = 0.7f;

// The budget itself is still allowed: 40000 triangles pass for a place, 40001 do not.
void RequireAtMost(const std::string& file, int triangles, int budget) {
    if (triangles > budget)
        throw DataError(fmt::format("{}.json: has {} triangles, more than {}", file, triangles, budget));
}

void CheckPlace(EnvironmentType type, const Place& place) {
    const std::string file = "places/" + PlaceName(type);
    // The ground counts in full, while each prop adds its low-detail mesh once for every copy that
    // is scattered.
    int triangles = place.ground.Build().mesh.TriangleCount();
    for (const Prop& prop : ScatterProps(place)) {
        const Model& model = *ModelLibrary::Get(prop.model);
        triangles += model.lowDetailMesh.TriangleCount();
        // The place for None has no battlefield, so its props may stand anywhere. Elsewhere a prop
        // counts by its position alone, not by its width.
        const bool isOnField =
            type != EnvironmentType::None && DepthInBox(kBattlefield, {prop.position.x, prop.position.z}) > 0;
        // A prop must stand at height 0 exactly and stay low. A model 2 units high passes at a
        // scale of 0.3, being 0.6 high, but fails at 0.4 with 0.8.
        if (isOnField && (prop.position.y != 0 || model.max.y * prop.scale > kAnkleHeight)) {
            throw DataError(fmt::format("{}.json: {} stands on the battlefield", file, prop.model));
        }
    }
    RequireAtMost(file, triangles, kPlaceTriangles);
    for (const PlacedEffect& placed : place.effects) EffectLibrary::Get(placed.effect);
}

void CheckFolder(const std::string& folder, int budget) {
    for (const std::string& file : ListFiles(DataPath("models/" + folder), ".json")) {
        const std::string name = fmt::format("{}/{}", folder, file);
        // Unlike the props of a place, these are counted in full detail.
        RequireAtMost("models/" + name, ModelLibrary::Get(name)->mesh.TriangleCount(), budget);
    }
}

}  // namespace

void CheckModelsDrawAlone(const std::string& folder) {
    for (const std::string& name : ListFiles(folder, ".json")) {
        // The palette shares the folder but is not read as a model.
        if (name == "palette") continue;
        try {
            ReadModel(DataNode::Load(fmt::format("{}/{}.json", folder, name)));
        } catch (const DataError& error) {
            // Throws again with a hint added, because the reader's own message does not say how a
            // shared part is to be mended.
            throw DataError(
                fmt::format("{}; every model must draw on its own, so a shared part lists the default of "
                            "each colour that it names",
                            error.what()));
        }
    }
}

void CheckScenery(const GameContent& content) {
    AnimatorLibrary::Get("scenery");
    for (const auto& [type, place] : content.places) CheckPlace(type, place);
    CheckFolder("camps", kCampTriangles);
    CheckFolder("castles", kCastleTriangles);
    CheckModelsDrawAlone(DataPath("models"));
}

}  // namespace muster::content
