#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/environment/place.h"

namespace muster {

class InternetValidator;
class SceneLoader;

/// One environment: its root object, once its scene has loaded, and its sunshine.
struct EnvironmentValues : Sunshine {
    EnvironmentType environmentType = EnvironmentType::None;
    GameObject* environmentGO = nullptr;
    std::string SceneID;
};

/// Loads the five arenas at start, keeps them hidden under its object, and shows one environment at a time.
class Environment_Manager : public Component {
public:
    /// Makes a row for each place, in the order of their types. The meadow's root is set by whoever builds it.
    explicit Environment_Manager(const Places& places);

    /// Tells the loader how to make the scenes "~Forest Arena" and so on.
    static void RegisterArenas(SceneLoader& loader, const Places& places);

    InternetValidator* internetValidator = nullptr;  ///< Asked for the time when the last arena has loaded.
    Light* mainLight = nullptr;
    std::vector<EnvironmentValues> EnvironmentsValues;

    /// Shows that environment, under its own sun and sky, and hides the others. `None` is the camp's meadow.
    void SetEnvironment(EnvironmentType tempEnvironment);

    void Start() override;

private:
    void SetEnvironmentsState(bool state);
    void LoadEnvironments();
    Routine LoadAdditive(EnvironmentType arena);
    void CheckEnvironmentsLoaded();

    int loadedEnvironments = 0;
};

}  // namespace muster
