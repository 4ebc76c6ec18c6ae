#include "engine/render/shadow_map.h"

#include <boost/container_hash/hash.hpp>
#include <string>

namespace muster {
namespace {

constexpr int kMapSize = 2048;
constexpr float kTallestCaster = 40;

const char* const kVertexShader = R"(
uniform mat4 viewProjection;
void main() {
    gl_Position = viewProjection * vec4(vec4(position, 1.0) * JointMatrix(), 1.0);
}
)";

/// Shears the world along the sun's rays onto the ground, so that the map is a plan of it and height serves as depth.
Mat4 SunProjection(Vec3 sunDirection, Vec2 range) {
    const Vec2 slide = Vec2(sunDirection.x, sunDirection.z) / std::max(0.1f, -sunDirection.y);
    return {Vec4(1 / range.x, 0, 0, 0), Vec4(slide / range, -1 / kTallestCaster, 0), Vec4(0, 1 / range.y, 0, 0),
            Vec4(0, 0, 0, 1)};
}

void Digest(std::size_t& digest, const Mat4& matrix) {
    boost::hash_combine(digest, std::hash<std::string_view>()({reinterpret_cast<const char*>(&matrix), sizeof matrix}));
}

}  // namespace

ShadowMap::ShadowMap() : shader(std::string(ModelBatches::kShaderSource) + kVertexShader, "void main() {}") {}

void ShadowMap::Update(World& world, const View& view) {
    viewProjection = SunProjection(view.sunDirection, view.climate.shadowRange);
    const bool isLive = QualitySettings::Shadows();
    std::vector<ModelInstance> casters;
    std::size_t digest = 0;
    Digest(digest, viewProjection);
    for (const ModelRenderer& renderer : world.All<ModelRenderer>()) {
        if (!renderer.castsShadow || !(isLive || renderer.isScenery) || !view.Shows(renderer.Object())) continue;
        const Mat4 matrix = renderer.Object().WorldMatrix();
        const float radius = renderer.GetModel().Radius() * glm::length(matrix[1]);
        // A live map is drawn for this view alone, and leaves out what is too far off the screen to shade it.
        if (isLive && !view.frustum.Intersects(Vec3(matrix[3]), 2.5f * radius)) continue;
        casters.push_back({&renderer, isLive});
        Digest(digest, matrix);
        boost::hash_combine(digest, &renderer.GetModel());
    }
    if (isLive || drawnScenery != digest) Draw(casters);
    drawnScenery = isLive ? std::nullopt : std::optional(digest);
}

void ShadowMap::Draw(std::vector<ModelInstance>& casters) {
    if (!map) map.emplace(kMapSize, kMapSize, TextureFormat::Depth);
    map->Clear({});
    // The rim stays clear, so that what lies beyond the range reads as lit.
    map->BindInset(2);
    UseSolidState();
    shader.Use();
    shader.Set("viewProjection", viewProjection);
    batches.Draw(casters, shader);
}

Mat4 ShadowMap::Mapping() const {
    constexpr float kHalfInner = 0.5f * (kMapSize - 4) / kMapSize;
    return Compose(Vec3(0.5f), kNoRotation, {kHalfInner, kHalfInner, 0.5f}) * viewProjection;
}

}  // namespace muster
