#pragma once

#include <optional>
#include <vector>

#include "engine/render/model_batches.h"
#include "engine/render/view.h"

namespace muster {

/// The world's depth as the sun sees it, over the climate's shadow range. The scenery's share is kept for as long as
/// the scenery and the sun stay put, so a battle, which has no live shadows, does not pay for it again.
class ShadowMap {
public:
    ShadowMap();

    /// Brings the map up to date. It may leave another target bound.
    void Update(World& world, const View& view);

    /// From the world to the map's u, v and depth.
    Mat4 Mapping() const;
    const Texture& Depths() const { return map->GetTexture(); }

private:
    void Draw(std::vector<ModelInstance>& casters);

    Shader shader;
    ModelBatches batches;
    std::optional<RenderTarget> map;
    Mat4 viewProjection{1};
    std::optional<std::size_t> drawnScenery;  ///< A digest of what the map holds, if that is scenery alone.
};

}  // namespace muster
