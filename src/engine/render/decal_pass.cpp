/*
 * Draws flat decals on the ground, with one draw call for each shape that has any. Every frame
 * sorts the visible decals into a vertex list per shape, then sends each list through the one
 * shared mesh with that shape's shader. A shape's enum value indexes the lists and, through them,
 * the shaders, so the shaders must be built in the order of DecalShape.
 */
#include "engine/render/decal_pass.h"

#include <string>

#include "engine/render/color_vectors.h"

namespace muster {
namespace {

// Height of the decals above y = 0. Depth testing stays on while they are drawn, so at height 0
// they would compete with a ground at the same depth.
constexpr float kLift = 0.015f;
/// Room around a board of tiles for its border.
constexpr float kBoardMargin = 0.3f;

// The locations follow the order of the attributes given to the mesh. Half size and colour are the
// same at all four corners and so are passed flat; only the point is interpolated.
const char* const kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 cornerPlace;
layout(location = 2) in vec4 cornerColor;
uniform mat4 viewProjection;
out vec2 point;
flat out vec2 halfSize;
flat out vec4 color;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    point = cornerPlace.xy;
    halfSize = cornerPlace.zw;
    color = cornerColor;
}
)";

// Distances are in world units, and Within divides them by the step between neighbouring pixels.
// Half a step inside gives 1, the line itself 0.5, and half a step outside 0.
const char* const kFragmentStart = R"(
in vec2 point;
flat in vec2 halfSize;
flat in vec4 color;
out vec4 pixel;

// How far a point lies outside a rounded rectangle.
float Outside(vec2 p, vec2 halfExtent, float radius) {
    vec2 beyond = abs(p) - halfExtent + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

// 1 where the distance is below 0, with an edge one pixel soft.
float Within(float signedDistance) {
    return clamp(0.5 - signedDistance / length(vec2(dFdx(point.x), dFdy(point.y))), 0.0, 1.0);
}
)";

// Cells are counted from the board's corner, and the parity of column plus row picks the face
// colour. The rim ends 0.06 + 0.17 = 0.23 units outside the board, which fits into kBoardMargin.
const char* const kTiles = R"(
void main() {
    vec2 cell = point + halfSize;
    float edge = Outside(point, halfSize + 0.06, 0.2);
    float board = Within(edge);
    float tile = Within(Outside(fract(cell) - 0.5, vec2(0.465), 0.1)) * Within(Outside(point, halfSize, 0.0));
    float chequer = mod(floor(cell.x) + floor(cell.y), 2.0);
    vec4 face = mix(vec4(0.0, 0.01, 0.03, 0.05), vec4(0.2, 0.195, 0.16, 0.2), chequer);
    vec4 ground = mix(vec4(0.0, 0.01, 0.02, 0.24), face, tile);
    vec4 rim = mix(vec4(0.0, 0.0, 0.0, 0.3) * Within(edge - 0.17), vec4(0.92, 0.89, 0.76, 0.92), Within(edge - 0.1));
    pixel = color * mix(rim, ground, board);
}
)";

// Works with the squared distance from the centre, so the full colour reaches about 0.45 of the
// way out (the root of 0.2) and fades to nothing at the rectangle's sides.
const char* const kBlob = R"(
void main() {
    vec2 unit = point / halfSize;
    pixel = color * (1.0 - smoothstep(0.2, 1.0, dot(unit, unit)));
}
)";

// The line is 0.09 units wide whatever the size, and the area inside it has half the strength.
const char* const kMarker = R"(
void main() {
    float edge = Outside(point, halfSize - 0.02, 0.16);
    pixel = color * Within(edge) * mix(1.0, 0.5, Within(edge + 0.09));
}
)";

Shader DecalShader(const char* body) {
    return {kVertexShader, std::string(kFragmentStart) + body};
}

}  // namespace

DecalPass::DecalPass()
    : shaders{DecalShader(kTiles), DecalShader(kBlob), DecalShader(kMarker)},
      mesh(sizeof(Vertex), {{3, AttributeType::Float, offsetof(Vertex, position)},
                            {4, AttributeType::Float, offsetof(Vertex, place)},
                            {4, AttributeType::Float, offsetof(Vertex, color)}}) {}

void DecalPass::Draw(World& world, const View& view) {
    for (auto& list : vertices) list.clear();
    for (const Decal& decal : world.All<Decal>()) Append(decal, view);

    UseSeeThroughState();
    for (std::size_t shape = 0; shape < shaders.size(); ++shape) {
        const int quads = static_cast<int>(vertices[shape].size() / 4);
        if (quads == 0) continue;
        shaders[shape].Use();
        shaders[shape].Set("viewProjection", view.viewProjection);
        mesh.SetVertices(vertices[shape]);
        mesh.SetQuadIndices(quads);
        mesh.Draw(0, 6 * quads);
    }
}

void DecalPass::Append(const Decal& decal, const View& view) {
    const GameObject& object = decal.Object();
    const Vec3 scale = object.WorldScale();
    // A negative scale would give a negative half size, which the shaders cannot use as an extent.
    const Vec2 half = glm::abs(decal.size * Vec2(scale.x, scale.z)) / 2.0f;
    const Vec2 reach = half + (decal.shape == DecalShape::Tiles ? kBoardMargin : 0);
    const Vec3 center = object.Position() * Vec3(1, 0, 1) + kUp * kLift;
    // The radius is the half diagonal, so the test holds for any heading: a reach of (3, 4) gives
    // 5.
    if (!view.Shows(object) || !view.frustum.Intersects(center, glm::length(reach))) return;

    // Only the horizontal part of the heading counts, so the decal of a tilted object still lies
    // flat.
    const Quat heading = LookRotation(object.Forward() * Vec3(1, 0, 1));
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const Vec2 point = corner * reach;
        // The shader gets the half size without the margin. A board of 4 by 4 has a half size of 2
        // and corners at 2.3, and the rim is drawn in between.
        vertices[static_cast<int>(decal.shape)].push_back(
            {center + heading * Vec3(point.x, 0, point.y), Vec4(point, half), Premultiplied(decal.color)});
    }
}

}  // namespace muster
