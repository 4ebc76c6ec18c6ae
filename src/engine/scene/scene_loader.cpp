/*
 * Works through queued scene loads one step per frame: first the recipe's preparations, then the
 * build in a frame of its own.
 */
#include "engine/scene/scene_loader.h"

#include <algorithm>

namespace muster {

void SceneLoader::Register(const std::string& name, SceneRecipe recipe) {
    recipes[name] = std::move(recipe);
}

std::shared_ptr<const SceneLoad> SceneLoader::LoadAsync(const std::string& name, LoadMode mode) {
    return jobs.emplace_back(Job{name, mode}).load;
}

GameObject& SceneLoader::LoadNow(const std::string& name, LoadMode mode) {
    // An unregistered name throws here, before any object has been destroyed.
    for (const auto& prepare : recipes.at(name).preparations) prepare();
    return Activate(name, mode);
}

void SceneLoader::Update() {
    if (jobs.empty()) return;
    const auto& preparations = recipes.at(jobs.front().name).preparations;
    if (Job& job = jobs.front(); job.stepsDone < preparations.size()) {
        // `job` is brought up to date before the step runs, because a step may queue another load
        // and so move the elements of `jobs`. With three preparations, progress reads 0.25, 0.5
        // and 0.75, and the build makes it 1.
        const std::size_t step = job.stepsDone++;
        job.load->progress = static_cast<float>(job.stepsDone) / (preparations.size() + 1);
        return preparations[step]();
    }
    // Taken off the queue first, since the build may also queue loads.
    const Job job = std::move(jobs.front());
    jobs.erase(jobs.begin());
    *job.load = {.progress = 1, .isDone = true, .root = &Activate(job.name, job.mode)};
}

GameObject& SceneLoader::Activate(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Single) {
        for (GameObject& object : world.Root().Children()) {
            // Destroy just marks the object, so the list of children does not change during this
            // walk.
            if (std::find(kept.begin(), kept.end(), &object) == kept.end()) object.Destroy();
        }
    }
    GameObject& root = world.Create(name);
    world.Build([&] { recipes.at(name).build(root); });
    return root;
}

}  // namespace muster
