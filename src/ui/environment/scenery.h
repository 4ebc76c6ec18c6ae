#pragma once

#include <string>
#include <vector>

#include "ui/environment/place.h"

namespace muster {

class GameObject;

/// One prop of a place, with everything about it decided.
struct Prop {
    const PropRule* rule;
    std::string model;
    Color color;
    Vec3 position;
    float yaw;
    float scale;
};

/// Carries out a place's rules, always with the same result. The props come in the order of their rules.
std::vector<Prop> ScatterProps(const Place& place);

/// Builds a place under `root`: its air, ground, props and effects. Nothing is loaded or meshed until it is drawn.
/// Returns the props that need room. `place` must outlive the model library.
std::vector<GameObject*> BuildScenery(GameObject& root, const Place& place, const std::string& name);

}  // namespace muster
