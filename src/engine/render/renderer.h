#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace muster {

class Camera;
class World;

struct DrawOptions {
    /// Takes the place of the sky. With an alpha of 0 the picture is a cut-out, with premultiplied alpha.
    std::optional<Color> background;
    /// Draws every model in full, however small.
    bool fullDetail = false;
};

/// Draws a world's models, decals and particles, multisampled. It only reads the world. Needs a Display.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Fills `target` with what the world's foremost camera sees, or with black when no camera draws. The target
    /// stays bound, for the panels to be drawn over it.
    void Draw(World& world, const RenderTarget& target, const DrawOptions& options = {});
    /// The same through a given camera, enabled or not. The view takes the target's shape.
    void Draw(World& world, const Camera& camera, const RenderTarget& target, const DrawOptions& options = {});

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace muster
