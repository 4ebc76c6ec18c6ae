#pragma once

#include "engine/core/data.h"
#include "engine/render/model.h"

namespace muster {

/// Builds the model that a file in the form of docs/models.md describes. Throws DataError.
Model ReadModel(const DataNode& root);

/// The path of the model file of that name.
std::string ModelPath(std::string_view name);

}  // namespace muster
