#pragma once

#include <array>
#include <vector>

#include "engine/render/decal.h"
#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace muster {

/// Draws the decals, with one call for each shape.
class DecalPass {
public:
    DecalPass();

    void Draw(World& world, const View& view);

private:
    struct Vertex {
        Vec3 position;
        Vec4 place;  ///< Units from the centre, then half the size.
        Vec4 color;
    };

    void Append(const Decal& decal, const View& view);

    std::array<Shader, 3> shaders;
    std::array<std::vector<Vertex>, 3> vertices;
    GpuMesh mesh;
};

}  // namespace muster
