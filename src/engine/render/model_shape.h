#pragma once

#include "engine/core/data.h"
#include "engine/render/solids.h"

namespace muster {

enum class MeshDetail { Full, Low };

/// Whether a node of a model file has a shape. Fails if it has more than one.
bool HasShape(const DataNode& node);

/// The faces of a node's shape, about the node's origin.
Solid ReadShape(const DataNode& node, MeshDetail detail);

}  // namespace muster
