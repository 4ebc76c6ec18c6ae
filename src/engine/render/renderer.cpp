/*
 * Draws one frame by turning the camera, atmosphere and sun into a View and handing that to a
 * fixed sequence of passes. They share a multisampled canvas, which is copied to the caller's
 * target at the end. The passes and canvases live as long as the Renderer, so later frames reuse
 * them.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <list>

#include "engine/render/camera.h"
#include "engine/render/decal_pass.h"
#include "engine/render/model_pass.h"
#include "engine/render/particle_pass.h"
#include "engine/render/sky_pass.h"

namespace muster {
namespace {

/// The screen's and one other, such as that of the portraits.
constexpr std::size_t kCanvasesKept = 2;

// Null when the world has none; ViewOf then leaves the fields concerned at the View's own
// defaults.
template <class T>
const T* First(World& world) {
    auto all = world.All<T>();
    return all.empty() ? nullptr : &all.front();
}

View ViewOf(World& world, const Camera& camera, Vec2 size) {
    const Mat4 projection = camera.ProjectionMatrix(size.x / size.y);
    const Mat4 viewProjection = projection * camera.ViewMatrix();
    View view{.viewProjection = viewProjection,
              .frustum = Frustum(viewProjection),
              .position = camera.Object().Position(),
              .rotation = camera.Object().Rotation(),
              .orthographic = camera.orthographic,
              .pixelsPerUnit = projection[1][1] * size.y / 2,
              .cullingMask = camera.cullingMask};
    if (const auto* atmosphere = First<Atmosphere>(world)) view.climate = atmosphere->climate;
    if (const auto* sun = First<Light>(world)) {
        view.sunDirection = sun->Object().Forward();
        view.sunIntensity = sun->intensity;
        view.shadows = sun->shadows;
    }
    return view;
}

}  // namespace

struct Renderer::Passes {
    /// A multisampled target of the same size as `target`.
    const RenderTarget& CanvasFor(const RenderTarget& target) {
        const auto kept = std::ranges::find_if(canvases, [&](const RenderTarget& canvas) {
            return canvas.Width() == target.Width() && canvas.Height() == target.Height();
        });
        if (kept != canvases.end()) {
            // Splicing relinks the node without copying the target. Two sizes in turn are both
            // kept, while three in rotation would allocate on every call.
            canvases.splice(canvases.begin(), canvases, kept);
        } else {
            if (canvases.size() == kCanvasesKept) canvases.pop_back();
            canvases.push_front(RenderTarget::Multisample(target.Width(), target.Height()));
        }
        return canvases.front();
    }

    ShadowMap shadowMap;
    ModelPass models;
    SkyPass sky;
    DecalPass decals;
    ParticlePass particles;
    std::list<RenderTarget> canvases;  // The last used comes first.
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}

// Defined here because unique_ptr needs the complete Passes to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw(World& world, const RenderTarget& target, const DrawOptions& options) {
    if (const Camera* camera = Camera::Foremost(world)) return Draw(world, *camera, target, options);
    target.Clear(options.background.value_or(Color::Hex(0)));
}

void Renderer::Draw(World& world, const Camera& camera, const RenderTarget& target, const DrawOptions& options) {
    const View view = ViewOf(world, camera, {target.Width(), target.Height()});
    const bool hasShadows = view.shadows != LightShadows::None;
    // Must come before the canvas is cleared and drawn on, since the update may leave the map's
    // own target bound.
    if (hasShadows) passes->shadowMap.Update(world, view);

    const RenderTarget& canvas = passes->CanvasFor(target);
    // The fog's colour is what SkyPass relies on when it skips a view below the horizon.
    canvas.Clear(options.background.value_or(view.climate.fog));
    // Without shadows the map is withheld, as it may never have been created, and Depths would
    // then dereference an empty optional.
    passes->models.Draw(world, view, hasShadows ? &passes->shadowMap : nullptr, options.fullDetail);
    if (!options.background) passes->sky.Draw(view);
    passes->decals.Draw(world, view);
    passes->particles.Draw(world, view);
    canvas.CopyTo(target);
}

}  // namespace muster
