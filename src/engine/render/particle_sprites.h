#pragma once

#include "engine/render/image_data.h"

namespace muster {

/// Paints every ParticleSprite, side by side in their order, in premultiplied greys. The first row is their top.
ImageData PaintParticleSprites();

}  // namespace muster
