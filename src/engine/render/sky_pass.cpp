/*
 * Draws a single quad over the whole screen at the far plane, with a world-space view ray at each
 * corner. The GPU interpolates the rays, and the fragment shader picks the colour from how steeply
 * each one climbs.
 */
#include "engine/render/sky_pass.h"

#include <algorithm>
#include <vector>

#include "engine/render/color_vectors.h"

namespace muster {
namespace {

// The layout must match the attributes given to the mesh and the shader's locations 0 and 1.
struct Corner {
    Vec2 screen;
    Vec3 ray;
};

const char* const kVertexShader = R"(
layout(location = 0) in vec2 screen;
layout(location = 1) in vec3 cornerRay;
out vec3 ray;
void main() {
    gl_Position = vec4(screen, 1.0, 1.0);
    ray = cornerRay;
}
)";

// The blend is half done where the unit ray's y is 0.2 and complete at 0.4, about 24 degrees up.
// Below the horizon it stays the fog's colour.
const char* const kFragmentShader = R"(
uniform vec3 horizon, zenith;
in vec3 ray;
out vec4 pixel;
void main() {
    pixel = vec4(mix(horizon, zenith, smoothstep(0.0, 0.4, normalize(ray).y)), 1.0);
}
)";

}  // namespace

SkyPass::SkyPass()
    : shader(kVertexShader, kFragmentShader),
      mesh(sizeof(Corner),
           {{2, AttributeType::Float, offsetof(Corner, screen)}, {3, AttributeType::Float, offsetof(Corner, ray)}}) {
    mesh.SetQuadIndices(1);
}

void SkyPass::Draw(const View& view) {
    const Mat4 toWorld = glm::inverse(view.viewProjection);
    std::vector<Corner> corners;
    for (const Vec2& screen : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        // Undoes the projection; the division by w is needed for perspective views.
        const Vec4 point = toWorld * Vec4(screen, 0, 1);
        corners.push_back({screen, -view.ToEye(Vec3(point) / point.w)});
    }
    // Interpolated rays cannot rise above their highest corner, so four corners suffice to rule
    // out any sky.
    if (std::ranges::all_of(corners, [](const Corner& corner) { return corner.ray.y <= 0; })) return;

    UseSolidState();
    shader.Use();
    shader.Set("horizon", Rgb(view.climate.fog));
    shader.Set("zenith", Rgb(view.climate.zenith));
    mesh.SetVertices(corners);
    mesh.Draw(0, 6);
}

}  // namespace muster
