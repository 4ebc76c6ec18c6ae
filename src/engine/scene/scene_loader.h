#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace muster {

/// How to make a scene.
struct SceneRecipe {
    /// Work to do beforehand, one step a frame, so that a progress bar can follow it.
    std::vector<std::function<void()>> preparations;

    /// Makes the scene's objects, inside World::Build, given a new top-level object that is named after the scene.
    std::function<void(GameObject& root)> build;
};

/// How far the loading of a scene has come.
struct SceneLoad {
    float progress = 0;
    bool isDone = false;
    Handle<GameObject> root;
};

enum class LoadMode {
    /// The scene replaces every top-level object, except those kept across scenes.
    Single,
    Additive
};

/// Loads scenes by name over several frames, one after another.
class SceneLoader : public WorldSystem {
public:
    explicit SceneLoader(World& world) : world(world) {}

    void Register(const std::string& name, SceneRecipe recipe);
    std::shared_ptr<const SceneLoad> LoadAsync(const std::string& name, LoadMode mode);

    /// Prepares and builds the scene in this call, and returns its root.
    GameObject& LoadNow(const std::string& name, LoadMode mode);

    /// Lets a top-level object survive single loads.
    void KeepAcrossScenes(GameObject& object) { kept.emplace_back(&object); }

    bool IsLoading() const { return !jobs.empty(); }

    void Update() override;

private:
    struct Job {
        std::string name;
        LoadMode mode;
        std::size_t stepsDone = 0;
        std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
    };

    GameObject& Activate(const std::string& name, LoadMode mode);

    World& world;
    std::map<std::string, SceneRecipe> recipes;
    std::vector<Job> jobs;
    std::vector<Handle<GameObject>> kept;
};

}  // namespace muster
