/*
 * Sets up the surroundings of the main scene: the arenas are registered with the scene loader, and
 * the meadow is built at once with its scenery. The meadow's clearing is given a survey function
 * that lists the plots taken by camps and grids. It needs the army and grid managers and the
 * internet validator, so the army and online steps must run first.
 */
#include "app/game_content.h"
#include "app/main_scene.h"
#include "army/army_manager.h"
#include "army/grid_manager.h"
#include "engine/scene/scene_loader.h"
#include "ui/environment/clearing.h"
#include "ui/environment/environment_manager.h"
#include "ui/environment/scenery.h"

namespace muster {
namespace {

/// The room around a camp and around a grid. There is more in front, where a tree would hide them.
const Vec4 kCampMargin(-3.3f, -6, 3.3f, 2.6f);
const Vec4 kGridMargin(-2, -4.5f, 2, 1.5f);

// Appends a box for each active camp and grid, as least x, least z, greatest x, greatest z;
// inactive ones claim no room.
void SurveyArmyField(const Army_Manager& army, const Grid_Manager& grids, Clearing::Plots& plots) {
    for (const GameObject& camp : army.camps.Children()) {
        const Vec3 at = camp.Position();
        // The camp's point is doubled into an empty box, which the margin widens: a camp at x 10,
        // z 4 gives 6.7, -2, 13.3, 6.6.
        if (camp.ActiveInHierarchy()) plots.push_back(Vec4(at.x, at.z, at.x, at.z) + kCampMargin);
    }
    for (const GridParent* grid : {grids.gridCamp_Parent, grids.gridPlayer_Parent, grids.gridEnemy_Parent}) {
        if (grid->ActiveInHierarchy()) plots.push_back(grid->Plot() + kGridMargin);
    }
}

}  // namespace

void AddEnvironment(MainScene& scene) {
    const Places& places = scene.content.places;
    Environment_Manager::RegisterArenas(scene.root.GetWorld().System<SceneLoader>(), places);

    GameObject& environments = scene.root.CreateChild("Environments");
    auto& manager = environments.Add<Environment_Manager>(places);
    manager.mainLight = &scene.root.CreateChild("Sun").Add<Light>();
    manager.internetValidator = scene.internetValidator;
    scene.environment_Manager = &manager;

    GameObject& meadow = environments.CreateChild("Environment - Meadow");
    // Takes the first entry for the meadow, so the manager's list must not be empty here.
    manager.EnvironmentsValues.front().environmentGO = &meadow;
    // The managers are bound by reference, so each survey sees the camps and grids as they stand
    // at that moment; bind_front would otherwise copy them.
    meadow.Add<Clearing>(
        BuildScenery(meadow, places.at(EnvironmentType::None), PlaceName(EnvironmentType::None)),
        std::bind_front(SurveyArmyField, std::cref(*scene.army_Manager), std::cref(*scene.grid_Manager)));
}

}  // namespace muster
