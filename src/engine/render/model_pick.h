#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/collider.h"

namespace muster {

class ModelRenderer;

/// How many lengths of its direction `ray` travels before it meets the model's faces, as they stand in the present
/// pose and of the mesh that the screen last drew it from; nothing if it misses them. Hidden parts are not met.
std::optional<float> ModelRayDistance(const ModelRenderer& renderer, const Ray& ray);

/// The nearest live model within `maxDistance` along `ray` whose object's layer is in `layerMask`: what is drawn at a
/// point of the screen, where boxes would only come near it.
std::optional<RaycastHit> RaycastModels(World& world, const Ray& ray, float maxDistance, std::uint32_t layerMask);

}  // namespace muster
