#pragma once

#include <optional>
#include <string>

#include "engine/render/image_data.h"
#include "engine/render/renderer.h"

namespace muster {

class StillPose;

/// The square that a picture shows, in the camera's own x and y.
struct Framing {
    Vec2 center{0};
    float radius = 1;
};

/// A posed model, as a camera at some angle sees it.
struct Sitter {
    std::string model;
    const StillPose& pose;
    Quat view;  ///< The camera's rotation.
    Color side;

    /// The box around the posed model, in the camera's axes.
    Bounds Extent() const;
};

/// Takes cut-out pictures of single models, each lit the same way and outlined so that it stands out on any card.
/// Needs a Display.
class PhotoStudio {
public:
    /// The picture is `pixels` square, with straight alpha.
    ImageData Shoot(const Sitter& sitter, const Framing& framing, int pixels);

private:
    Renderer renderer;
    std::optional<RenderTarget> film;
};

}  // namespace muster
