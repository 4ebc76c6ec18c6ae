/*
 * Turns the shown widgets into one list of quads and draws it over a target in batches, each with
 * its own texture and clip rectangle. The widgets first paint into the painter's vertices and
 * batches; the vertices are then uploaded once, and each batch draws its run of quads from the
 * shared mesh. A batch knows only how many quads it has, so the batches must be drawn in the order
 * in which they were painted.
 */
#include "engine/gui/gui_renderer.h"

#include <GLES3/gl3.h>

#include "engine/gui/canvas.h"
#include "engine/gui/painter.h"

namespace muster {
namespace {

// Positions are pixels of the target: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 =
// -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in float greyIn;
uniform vec2 screen;
out vec2 uv;
flat out vec4 color;
flat out float grey;
void main() {
    uv = uvIn;
    color = colorIn;
    grey = greyIn;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// The weights add up to 1, so white stays white, and the tint comes after the greying, so a grey
// picture can still be coloured.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
flat in float grey;
out vec4 result;
void main() {
    vec4 texel = texture(picture, uv);
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.55, 0.15))), grey);
    result = texel * color;
})";

/// How far outlines and shadows may reach beyond a widget's rectangle, in its units.
constexpr float kOverhang = 40;

void PaintCanvases(Painter& painter) {
    painter.vertices.clear();
    painter.batches.clear();
    for (Canvas* canvas : Canvas::All()) {
        canvas->FitScreen();
        WalkShown(*canvas, {}, [&](const Widget& widget, const Placement& placement) {
            const Rect own = widget.LocalRect();
            // The margin keeps a widget that lies just outside its clip but whose shadow reaches
            // into it.
            const Rect reach = placement.toScreen.BoundsOf({own.min - kOverhang, own.max + kOverhang});
            if (reach.Overlap(placement.clip).IsEmpty()) return;
            painter.placement = placement;
            widget.Paint(painter);
        });
    }
}

void ClipTo(const Rect& clip) {
    // Both corners are rounded, not the size, so that clips sharing an edge meet exactly: 10.4 to
    // 20.6 becomes 10 to 21, which is 11 wide.
    const glm::ivec2 corner(glm::round(clip.min));
    const glm::ivec2 size = glm::ivec2(glm::round(clip.max)) - corner;
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

struct GuiRenderer::Resources {
    // Must stand before the painter, which is built from it; `Draw` also unpacks the members in
    // this order.
    Atlas atlas;
    Painter painter{atlas};
    Shader shader{kVertexShader, kFragmentShader};
    GpuMesh mesh{sizeof(PaintVertex),
                 {{2, AttributeType::Float, offsetof(PaintVertex, position)},
                  {2, AttributeType::Float, offsetof(PaintVertex, uv)},
                  {4, AttributeType::UnitByte, offsetof(PaintVertex, color)},
                  {1, AttributeType::Float, offsetof(PaintVertex, grey)}}};
};

GuiRenderer::GuiRenderer() : resources(std::make_unique<Resources>()) {}
GuiRenderer::~GuiRenderer() = default;

void GuiRenderer::Draw(const RenderTarget& target) {
    auto& [atlas, painter, shader, mesh] = *resources;
    atlas.Trim();
    // Painting comes first, because a picture that is drawn on demand changes the GL state.
    PaintCanvases(painter);

    target.Bind();
    UseOverlayState();
    shader.Use();
    shader.Set("screen", Vec2(target.Width(), target.Height()));
    mesh.SetVertices(painter.vertices);
    mesh.SetQuadIndices(static_cast<int>(painter.vertices.size() / 4));
    glEnable(GL_SCISSOR_TEST);
    int firstQuad = 0;
    for (const PaintBatch& batch : painter.batches) {
        batch.texture->Bind();
        ClipTo(batch.clip);
        mesh.Draw(firstQuad * 6, batch.quads * 6);
        firstQuad += batch.quads;
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace muster
