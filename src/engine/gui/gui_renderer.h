#pragma once

#include <memory>

namespace muster {

class RenderTarget;

/// Draws the canvases in batches. Needs a Display.
class GuiRenderer {
public:
    GuiRenderer();
    ~GuiRenderer();

    /// Draws over what `target` holds. The target must have the size of the Screen.
    void Draw(const RenderTarget& target);

private:
    struct Resources;
    std::unique_ptr<Resources> resources;
};

}  // namespace muster
