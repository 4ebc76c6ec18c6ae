#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/model_batches.h"
#include "engine/render/shadow_map.h"
#include "engine/render/view.h"

namespace muster {

/// Draws the models that a view sees: lit for each face, with fog, and with shadows falling on the scenery.
class ModelPass {
public:
    /// `shadowMap` is null when the sun casts no shadows.
    void Draw(World& world, const View& view, const ShadowMap* shadowMap, bool fullDetail);

private:
    void Gather(World& world, const View& view, bool fullDetail);
    /// The shader for that kind of shadow, in use and set up for the view.
    const Shader& Prepare(const View& view, LightShadows shadows);

    std::array<std::optional<Shader>, 3> shaders;
    // Two sets, so that the second upload does not have to wait for the first to be drawn.
    ModelBatches figureBatches;
    ModelBatches sceneryBatches;
    std::vector<ModelInstance> figures;
    std::vector<ModelInstance> scenery;
};

}  // namespace muster
