/*
 * Registers a scene for each arena, loads them all side by side at start, and shows one
 * environment at a time by switching root objects on and off. The rows made in the constructor tie
 * it together: loading fills in their roots, and `SetEnvironment` picks among them.
 */
#include "ui/environment/environment_manager.h"

#include <algorithm>

#include "engine/scene/scene_loader.h"
#include "online/internet_validator.h"
#include "ui/environment/scenery.h"

namespace muster {
namespace {

constexpr std::array kArenas{EnvironmentType::Forest, EnvironmentType::Ice, EnvironmentType::Swamp,
                             EnvironmentType::Desert, EnvironmentType::Volcano};

std::string SceneName(EnvironmentType arena) {
    return "~" + PlaceName(arena) + " Arena";
}

std::string RootName(EnvironmentType arena) {
    return "Environment - " + PlaceName(arena);
}

// Gives null if the scene has no root or no child of the expected name, so the name must match the
// one that `RegisterArenas` gave.
GameObject* FindRoot(const SceneLoad& load, EnvironmentType arena) {
    if (!load.root) return nullptr;
    for (GameObject& child : load.root->Children()) {
        if (child.name == RootName(arena)) return &child;
    }
    return nullptr;
}

}  // namespace

Environment_Manager::Environment_Manager(const Places& places) {
    for (const auto& [type, place] : places) EnvironmentsValues.push_back({place.sun, type});
}

void Environment_Manager::RegisterArenas(SceneLoader& loader, const Places& places) {
    for (const EnvironmentType arena : kArenas) {
        // The place is captured by reference, so `places` must outlive the loader's use of this
        // function.
        const auto build = [arena, &place = places.at(arena)](GameObject& scene) {
            GameObject& root = scene.CreateChild(RootName(arena));
            // Starts hidden, or each arena would appear over the meadow as it loads.
            root.SetActive(false);
            BuildScenery(root, place, PlaceName(arena));
        };
        loader.Register(SceneName(arena), {.build = build});
    }
}

void Environment_Manager::Start() {
    LoadEnvironments();
    SetEnvironment(EnvironmentType::None);
}

void Environment_Manager::SetEnvironment(EnvironmentType tempEnvironment) {
    SetEnvironmentsState(false);
    const auto row = std::ranges::find(EnvironmentsValues, tempEnvironment, &EnvironmentValues::environmentType);
    // An arena that has no root yet leaves everything hidden and the light unchanged.
    if (row == EnvironmentsValues.end() || !row->environmentGO) return;
    // The root carries the place's Atmosphere, so showing it also brings its sky and fog.
    row->environmentGO->SetActive(true);
    row->ApplyTo(*mainLight);
}

void Environment_Manager::SetEnvironmentsState(bool state) {
    for (const EnvironmentValues& row : EnvironmentsValues) {
        if (row.environmentGO) row.environmentGO->SetActive(state);
    }
}

void Environment_Manager::LoadEnvironments() {
    for (const EnvironmentType arena : kArenas) StartRoutine(LoadAdditive(arena));
}

Routine Environment_Manager::LoadAdditive(EnvironmentType arena) {
    const auto load = GetWorld().System<SceneLoader>().LoadAsync(SceneName(arena), LoadMode::Additive);
    while (!load->isDone) co_await NextFrame();

    // Indexing by type works because `Places` is sorted by type, but it needs a place for every
    // type, numbered from 0.
    EnvironmentValues& row = EnvironmentsValues.at(static_cast<std::size_t>(arena));
    row.SceneID = SceneName(arena);
    row.environmentGO = FindRoot(*load, arena);
    if (row.environmentGO) row.environmentGO->SetParent(&Object());
    CheckEnvironmentsLoaded();
}

void Environment_Manager::CheckEnvironmentsLoaded() {
    // An arena whose root was not found counts too, so the fifth load to finish starts this,
    // whatever the order.
    if (++loadedEnvironments == std::ssize(kArenas)) internetValidator->RunAsyncInitialize();
}

}  // namespace muster
