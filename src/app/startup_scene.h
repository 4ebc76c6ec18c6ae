#pragma once

#include <functional>
#include <vector>

namespace muster {

class GameObject;

/// Builds the title scene under `root`. Call it inside World::Build.
void BuildStartupScene(GameObject& root);

/// The work that the loading bar follows: reading the troops' models and clips.
std::vector<std::function<void()>> MainScenePreparations();

}  // namespace muster
