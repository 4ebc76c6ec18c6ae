/*
 * Draws many model instances with one instanced call for each run that shares a mesh. Draw
 * reorders the caller's span, packs every instance's colours and joint matrices into one float
 * texture, and then walks the runs, telling the shader where each starts. Meshes go to the GPU on
 * first use and are kept. The texel layout is written in Append, measured in Draw and read in
 * kShaderSource, so the three must change together.
 */
#include "engine/render/model_batches.h"

#include <algorithm>
#include <bit>

#include "engine/render/color_vectors.h"

namespace muster {
namespace {

// The shader splits a texel index with `& 1023` and `>> 10`, which fits only this width: texel
// 2050 is column 2 of row 2.
constexpr int kTextureWidth = 1024;
constexpr int kColorTexels = 3;

const Mesh* SourceMesh(const ModelInstance& instance) {
    const Model& model = instance.renderer->GetModel();
    return instance.lowDetail ? &model.lowDetailMesh : &model.mesh;
}

/// What stands on the ground gets less of the sky's light at its foot. The slope and offset that take a height in the
/// model to 0 there, and to 1 from halfway up.
Vec2 OpennessRamp(const ModelRenderer& renderer) {
    const Model& model = renderer.GetModel();
    if (!renderer.castsShadow || model.max.y <= model.min.y) return {0, 1};
    // A model from y = 1 to y = 5 gets slope 0.5 and offset -0.5: 0 at its foot, 1 at y = 3 and 2
    // at the top. The check above also keeps a flat model from dividing by zero.
    const float slope = 2 / (model.max.y - model.min.y);
    return {slope, -slope * model.min.y};
}

}  // namespace

// The attribute locations follow the order of the list in MeshOf. Each column of the mat3x4 holds
// one row of the joint's matrix, which is why the vector goes on the left.
const char* const ModelBatches::kShaderSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 tags;
uniform highp sampler2D instances;
uniform int firstTexel;
uniform int texelsPerInstance;

// Texels 0 to 2 of an instance hold its side colour, tint and flash, with the openness ramp in the first two alphas.
// Then come three rows for each joint.
vec4 InstanceTexel(int index) {
    index += firstTexel + gl_InstanceID * texelsPerInstance;
    return texelFetch(instances, ivec2(index & 1023, index >> 10), 0);
}

// Multiply a row vector by it.
mat3x4 JointMatrix() {
    int first = 3 + 3 * int(tags.x);
    return mat3x4(InstanceTexel(first), InstanceTexel(first + 1), InstanceTexel(first + 2));
}
)";

void ModelBatches::Draw(std::span<ModelInstance> instances, const Shader& shader) {
    if (instances.empty()) return;
    // By name, not by address, so that faces in the same plane overlap the same way in every run.
    std::ranges::stable_sort(instances, [](const ModelInstance& a, const ModelInstance& b) {
        if (a.lowDetail != b.lowDetail) return a.lowDetail;
        return SourceMesh(a) != SourceMesh(b) && a.renderer->ModelName() < b.renderer->ModelName();
    });
    texels.clear();
    // Must follow the sort: the loop below finds each instance's texels by its position in the
    // sorted span.
    for (const ModelInstance& instance : instances) Append(*instance.renderer);
    UploadTexels();

    int firstTexel = 0;
    for (auto first = instances.begin(); first != instances.end();) {
        const Mesh* mesh = SourceMesh(*first);
        const auto last =
            std::find_if(first, instances.end(), [&](const auto& next) { return SourceMesh(next) != mesh; });
        const int count = static_cast<int>(last - first);
        // One mesh means one model, so the stride holds for the whole run. With 5 joints it is 3 +
        // 15 = 18 texels, and 10 instances move `firstTexel` on by 180.
        const int stride = kColorTexels + 3 * static_cast<int>(first->renderer->GetModel().joints.size());
        shader.Set("firstTexel", firstTexel);
        shader.Set("texelsPerInstance", stride);
        MeshOf(*first).Draw(0, 3 * mesh->TriangleCount(), count);
        firstTexel += count * stride;
        first = last;
    }
}

void ModelBatches::Append(const ModelRenderer& renderer) {
    const Vec2 ramp = OpennessRamp(renderer);
    texels.emplace_back(Rgb(renderer.sideColor), ramp.x);
    texels.emplace_back(Rgb(renderer.tint), ramp.y);
    texels.push_back(Rgba(renderer.CurrentFlash()));
    matrices.resize(renderer.GetModel().joints.size());
    renderer.JointMatrices(matrices);
    for (const Mat4& m : matrices) {
        // Stores rows instead of columns, so that the constant bottom row can be left out and a
        // joint takes three texels, not four.
        for (int row = 0; row < 3; ++row) texels.emplace_back(m[0][row], m[1][row], m[2][row], m[3][row]);
    }
}

void ModelBatches::UploadTexels() {
    // Update reads whole rows, so the last one is padded: 1500 texels take 2 rows. An exact
    // multiple of the width gets one spare row.
    const unsigned rows = texels.size() / kTextureWidth + 1;
    texels.resize(static_cast<std::size_t>(rows) * kTextureWidth);
    if (!texture || texture->Height() < static_cast<int>(rows)) {
        // Rounding the height up to a power of two makes regrowth rare: 5 rows allocate 8, which
        // serve until a frame needs 9. The texture never shrinks.
        texture.emplace(kTextureWidth, std::bit_ceil(rows), TextureFormat::RgbaFloat);
    }
    texture->Update(0, 0, kTextureWidth, static_cast<int>(rows), texels.data());
}

const GpuMesh& ModelBatches::MeshOf(const ModelInstance& instance) {
    const Mesh* source = SourceMesh(instance);
    if (const auto found = meshes.find(source); found != meshes.end()) return found->second.mesh;
    GpuMesh mesh(sizeof(MeshVertex), {{3, AttributeType::Float, offsetof(MeshVertex, position)},
                                      {3, AttributeType::SignedUnitByte, offsetof(MeshVertex, normal)},
                                      {4, AttributeType::UnitByte, offsetof(MeshVertex, color)},
                                      {2, AttributeType::Byte, offsetof(MeshVertex, tags)}});
    mesh.SetVertices(source->vertices);
    mesh.SetIndices(source->indices);
    // The key is an address inside the model, so the entry stores the shared model beside the
    // uploaded mesh.
    return meshes.emplace(source, Uploaded{instance.renderer->SharedModel(), std::move(mesh)}).first->second.mesh;
}

}  // namespace muster
