#pragma once

#include <span>

#include "engine/core/data.h"
#include "engine/render/mesh.h"

namespace muster {

/// The surface that a colour of a model file stands for. `palettes` run from the one that wins to the last resort.
Surface ReadSurface(const DataNode& color, std::span<const DataNode> palettes);

}  // namespace muster
