#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/model_renderer.h"

namespace muster {

/// One model to draw, and from which of its meshes.
struct ModelInstance {
    const ModelRenderer* renderer;
    bool lowDetail;
};

/// Draws any number of posed models with one call for each mesh. The colours and joints of every instance go into one
/// float texture, which the vertex shader reads with the functions of `kShaderSource`.
class ModelBatches {
public:
    static const char* const kShaderSource;

    /// Sorts `instances` by mesh and draws them with `shader`, which must be in use.
    void Draw(std::span<ModelInstance> instances, const Shader& shader);

private:
    struct Uploaded {
        std::shared_ptr<const Model> model;  ///< Held, so that no other model takes its address.
        GpuMesh mesh;
    };

    void Append(const ModelRenderer& renderer);
    void UploadTexels();
    const GpuMesh& MeshOf(const ModelInstance& instance);

    std::unordered_map<const Mesh*, Uploaded> meshes;
    std::vector<Vec4> texels;
    std::vector<Mat4> matrices;
    std::optional<Texture> texture;
};

}  // namespace muster
