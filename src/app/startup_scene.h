#pragma once

namespace muster {

class GameObject;

/// Builds the title scene under `root`. Call it inside World::Build.
void BuildStartupScene(GameObject& root);

}  // namespace muster
