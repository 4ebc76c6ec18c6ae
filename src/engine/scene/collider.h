#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/game_object.h"

namespace muster {

/// A box, in its object's space, that rays can hit. It may be flat.
class BoxCollider : public Listed<BoxCollider> {
public:
    BoxCollider(Vec3 center, Vec3 size) : center(center), size(size) {}

    Vec3 center;
    Vec3 size;
};

struct RaycastHit {
    GameObject* object;
    Vec3 point;
    float distance;
};

/// The nearest live collider within `maxDistance` along `ray` whose object's layer is in `layerMask`.
std::optional<RaycastHit> Raycast(World& world, const Ray& ray, float maxDistance, std::uint32_t layerMask);

}  // namespace muster
