/*
 * Finds the nearest box that a ray hits by testing the ray in each collider's own space, so turned
 * and scaled boxes need no special case.
 */
#include "engine/scene/collider.h"

namespace muster {

std::optional<RaycastHit> Raycast(World& world, const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::optional<RaycastHit> nearest;
    for (const BoxCollider& collider : world.All<BoxCollider>()) {
        GameObject& object = collider.Object();
        if (!(layerMask >> object.layer & 1) || object.IsDestroyed()) continue;
        // A long baseline keeps the direction precise when the ray starts far away.
        constexpr float kBaseline = 100;
        const Vec3 origin = object.InverseTransformPoint(ray.origin);
        // The direction is left unnormalised, so a distance along the local ray is also one along
        // `ray`: an object scale of 2 halves the direction, and a hit at 6 still reads 6.
        const Ray local{origin, (object.InverseTransformPoint(ray.At(kBaseline)) - origin) / kBaseline};
        const auto distance = Bounds::Around(collider.center, collider.size).Intersect(local);
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance)) {
            nearest = RaycastHit{&object, ray.At(*distance), *distance};
        }
    }
    return nearest;
}

}  // namespace muster
