#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/particle_system.h"
#include "engine/render/view.h"

namespace muster {

/// Works out where every particle and trail is now, and draws them all in one call.
class ParticlePass {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    ParticlePass();

    void Draw(World& world, const View& view);

private:
    Shader shader;
    GpuMesh mesh;
    std::optional<Texture> sprites;
    std::vector<Vertex> vertices;
};

}  // namespace muster
