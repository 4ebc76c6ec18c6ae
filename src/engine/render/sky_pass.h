#pragma once

#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace muster {

/// Paints the sky behind what has been drawn, from the fog's colour at the horizon to the zenith's.
class SkyPass {
public:
    SkyPass();

    /// Does nothing for a view that looks wholly below the horizon, where clearing to the fog's colour is enough.
    void Draw(const View& view);

private:
    Shader shader;
    GpuMesh mesh;
};

}  // namespace muster
