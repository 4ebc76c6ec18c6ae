#include <fmt/core.h>

#include "app/checks/content_checks.h"
#include "app/game_content.h"
#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/render/model.h"
#include "ui/environment/scenery.h"

namespace muster {
namespace {

// The budgets keep the software renderer quick. Going over one slows the frames down but breaks nothing in play.
/// For a whole place seen from afar, where its props are drawn in low detail.
constexpr int kPlaceTriangles = 40000;
constexpr int kCampTriangles = 2500;
constexpr int kCastleTriangles = 10000;
constexpr int kFootSoldierTriangles = 600;
constexpr int kLargeTroopTriangles = 2500;

void RequireAtMost(const std::string& file, int triangles, int budget) {
    if (triangles > budget)
        throw DataError(fmt::format("{}: has {} triangles, more than {}", DataPath(file + ".json"), triangles, budget));
}

void CheckFolder(const std::string& folder, int budget) {
    for (const std::string& file : ListFiles(DataPath("models/" + folder), ".json")) {
        const std::string name = fmt::format("{}/{}", folder, file);
        RequireAtMost("models/" + name, ModelLibrary::Get(name)->mesh.TriangleCount(), budget);
    }
}

}  // namespace

void CheckTriangleBudgets(const GameContent& content) {
    for (const auto& [type, place] : content.places) {
        int triangles = place.ground.Build().mesh.TriangleCount();
        for (const Prop& prop : ScatterProps(place))
            triangles += ModelLibrary::Get(prop.model)->lowDetailMesh.TriangleCount();
        RequireAtMost("places/" + PlaceName(type), triangles, kPlaceTriangles);
    }
    CheckFolder("camps", kCampTriangles);
    CheckFolder("castles", kCastleTriangles);
    for (const TroopKind& kind : content.troops.kinds) {
        const int budget = kind.cellType == CellType::_1x1 ? kFootSoldierTriangles : kLargeTroopTriangles;
        const std::string name = TroopArtName(kind.army);
        RequireAtMost("models/" + name, ModelLibrary::Get(name)->mesh.TriangleCount(), budget);
    }
}

}  // namespace muster
