/*
 * Draws the models in view in two groups, figures first and without shadows on them, then scenery
 * with the shadow map if there is one. Gather fills both lists and settles the detail of each
 * model; Prepare then puts a shader in use and sets it up for the view just before each group is
 * drawn. Shaders are compiled when a kind of shadow is first needed and kept. Light is computed in
 * the vertex shader and passed on flat, so a triangle has one lit colour and one shaded one.
 */
#include "engine/render/model_pass.h"

#include <string>

#include "engine/render/color_vectors.h"

namespace muster {
namespace {

/// Models less than this many pixels across are drawn in low detail.
constexpr float kSmallPixels = 44;
/// In a crowd, whose full meshes would come to more than this many triangles, so are figures up to the greater size.
constexpr int kCrowdTriangles = 45000;
// Must stay above kSmallPixels, or a crowd would bring some figures back to full detail.
constexpr float kSmallPixelsInCrowd = 130;
/// A pose can reach beyond the ball around the rest pose.
constexpr float kPoseSlack = 1.8f;

// All light is worked out for each corner, which leaves the software renderer next to nothing to do for each pixel.
const char* const kVertexShader = R"(
uniform mat4 viewProjection;
uniform mat4 shadowMapping;
uniform vec3 toSun, toEye, sunlight, skyLight, groundLight;
uniform vec3 fogAndVignette;  // Where the fog starts, one over its depth, and the vignette.
flat out vec3 lit;
out vec2 air;  // The shares of the surface and of the fog in what is seen.
#if SHADOW_TAPS > 0
flat out vec3 shaded;
out vec3 shadowPoint;
#endif

void main() {
    mat3x4 joint = JointMatrix();
    vec3 world = vec4(position, 1.0) * joint;
    vec3 facing = normalize(vec4(normal, 0.0) * joint + 1e-9);
    gl_Position = viewProjection * vec4(world, 1.0);

    vec4 side = InstanceTexel(0);
    vec4 tint = InstanceTexel(1);
    vec3 paint = 2.0 * color.rgb * mix(vec3(1.0), side.rgb, tags.y) * tint.rgb;
    vec4 flash = InstanceTexel(2);
    vec3 ambient = mix(groundLight, skyLight, 0.5 + 0.5 * facing.y) * (0.86 + 0.24 * dot(facing, toEye));
    vec3 sun = sunlight * max(dot(facing, toSun), 0.0);
    lit = mix(paint * mix(sqrt(ambient + sun), vec3(1.0), color.a), flash.rgb, flash.a);
#if SHADOW_TAPS > 0
    shaded = mix(paint * mix(sqrt(ambient), vec3(1.0), color.a), flash.rgb, flash.a);
    // Sampling a little way toward the sun keeps a face from shading itself.
    shadowPoint = (shadowMapping * vec4(world + 0.22 * toSun, 1.0)).xyz;
#endif

    float fog = smoothstep(0.0, 1.0, (length(world.xz) - fogAndVignette.x) * fogAndVignette.y);
    vec2 screen = gl_Position.xy / max(gl_Position.w, 0.001);
    float vignette = 1.0 - fogAndVignette.z * 0.5 * min(dot(screen, screen), 2.5);
    float openness = mix(0.85, 1.0, min(position.y * side.a + tint.a, 1.0));
    air = vec2((1.0 - fog) * vignette * openness, fog);
}
)";

// The taps give the share of sunlight that arrives, which mixes the two flat colours; four taps
// soften the edge. The inputs under SHADOW_TAPS must match the outputs of the vertex shader.
const char* const kFragmentShader = R"(
uniform vec3 fogColor;
flat in vec3 lit;
in vec2 air;
out vec4 pixel;
#if SHADOW_TAPS > 0
uniform highp sampler2DShadow shadowMap;
flat in vec3 shaded;
in vec3 shadowPoint;
float Tap(float u, float v) {
    return textureLod(shadowMap, shadowPoint + vec3(u, v, 0.0) / 2048.0, 0.0);
}
#endif

void main() {
#if SHADOW_TAPS == 0
    vec3 surface = lit;
#elif SHADOW_TAPS == 1
    vec3 surface = mix(shaded, lit, Tap(0.0, 0.0));
#else
    vec3 surface = mix(shaded, lit, 0.25 * (Tap(0.9, 0.3) + Tap(-0.3, 0.9) + Tap(-0.9, -0.3) + Tap(0.3, -0.9)));
#endif
    pixel = vec4(surface * air.x + fogColor * air.y, 1.0);
}
)";

/// Light is added up in linear terms, for which squaring is near enough.
Vec3 Linear(Color color) {
    // The vertex shader takes the root of the summed light, which undoes this: 0.5 becomes 0.25
    // here and 0.5 again on a surface lit by nothing else.
    return Rgb(color) * Rgb(color);
}

float PixelsAcross(const ModelRenderer& renderer, const View& view) {
    const GameObject& object = renderer.Object();
    // A radius of 1 at 20 pixels to the unit is 40 across, below the 44 of kSmallPixels. Only the
    // scale in y counts.
    return 2 * renderer.GetModel().Radius() * std::abs(object.WorldScale().y) * view.PixelsAt(object.Position());
}

bool IsInSight(const ModelRenderer& renderer, const View& view) {
    const Model& model = renderer.GetModel();
    const Mat4 matrix = renderer.Object().WorldMatrix();
    // The largest of the three scales, so that the ball still encloses a model stretched along one
    // axis.
    const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
    // Scenery goes without the slack, so a model marked as scenery should not be posed beyond its
    // rest ball.
    const float radius = model.Radius() * scale * (renderer.isScenery ? 1 : kPoseSlack);
    return view.frustum.Intersects(matrix * Vec4(model.Center(), 1), radius);
}

}  // namespace

void ModelPass::Draw(World& world, const View& view, const ShadowMap* shadowMap, bool fullDetail) {
    Gather(world, view, fullDetail);
    UseSolidState();
    figureBatches.Draw(figures, Prepare(view, LightShadows::None));
    if (scenery.empty()) return;
    // Must come after the figures are drawn, as it changes the shader in use. Without a map the
    // kind is None whatever the view asks for.
    const Shader& shader = Prepare(view, shadowMap ? view.shadows : LightShadows::None);
    if (shadowMap) {
        shadowMap->Depths().Bind(1);
        // The number of the texture unit that the map was bound to on the line above.
        shader.Set("shadowMap", 1);
        shader.Set("shadowMapping", shadowMap->Mapping());
    }
    sceneryBatches.Draw(scenery, shader);
}

// The lists hold plain pointers to the world's renderers and are filled afresh for each draw.
void ModelPass::Gather(World& world, const View& view, bool fullDetail) {
    figures.clear();
    scenery.clear();
    int figureTriangles = 0;
    for (const ModelRenderer& renderer : world.All<ModelRenderer>()) {
        if (!view.Shows(renderer.Object()) || !IsInSight(renderer, view)) continue;
        const bool isSmall = !fullDetail && PixelsAcross(renderer, view) < kSmallPixels;
        (renderer.isScenery ? scenery : figures).push_back({&renderer, isSmall});
        // Counts the full mesh even for a figure already marked small, so the crowd test does not
        // depend on the marks.
        if (!renderer.isScenery) figureTriangles += renderer.GetModel().mesh.TriangleCount();
    }
    // Thirty figures of 1600 triangles make 48000 and count as a crowd; those under 130 pixels
    // then turn to low detail. Scenery is neither counted nor changed.
    if (!fullDetail && figureTriangles > kCrowdTriangles) {
        for (ModelInstance& figure : figures)
            figure.lowDetail = PixelsAcross(*figure.renderer, view) < kSmallPixelsInCrowd;
    }
    // A press meets what was drawn.
    for (const auto* drawn : {&figures, &scenery}) {
        // ModelRayDistance takes its mesh from the renderer, so this must be set after the crowd
        // rule has had its say.
        for (const ModelInstance& instance : *drawn) instance.renderer->SetDrawnInLowDetail(instance.lowDetail);
    }
}

const Shader& ModelPass::Prepare(const View& view, LightShadows shadows) {
    // The kind's number picks both the slot here and the entry of kTaps, so the enum, `shaders`
    // and kTaps must keep the same order.
    std::optional<Shader>& shader = shaders[static_cast<int>(shadows)];
    if (!shader) {
        constexpr std::array kTaps{0, 1, 4};
        const std::string header = "#define SHADOW_TAPS " + std::to_string(kTaps[static_cast<int>(shadows)]) + "\n";
        // Both stages get the same header, so they agree on SHADOW_TAPS. kShaderSource goes before
        // the vertex shader, which calls its functions.
        shader.emplace(header + ModelBatches::kShaderSource + kVertexShader, header + kFragmentShader);
    }
    const Climate& climate = view.climate;
    shader->Use();
    shader->Set("viewProjection", view.viewProjection);
    // Turned round, because the shader compares a face's normal with the way to the light. The way
    // to the eye is likewise one direction for the whole view.
    shader->Set("toSun", -view.sunDirection);
    shader->Set("toEye", -view.Forward());
    shader->Set("sunlight", Linear(climate.sunlight) * view.sunIntensity * 0.8f);
    shader->Set("skyLight", Linear(climate.skyLight));
    shader->Set("groundLight", Linear(climate.groundLight));
    shader->Set("fogColor", Rgb(climate.fog));
    // The shader multiplies by the inverse depth: with fog from 50 to 150 it is 0.01, and a corner
    // at 100 is half in fog. The distance is taken on the ground from the world's origin, not from
    // the eye. The two ends must differ.
    shader->Set("fogAndVignette", Vec3(climate.fogStart, 1 / (climate.fogEnd - climate.fogStart), climate.vignette));
    return *shader;
}

}  // namespace muster
