#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/data.h"
#include "engine/render/model.h"

namespace muster {

/// Model files as they were parsed, each read once however many models include it: the palette and the shared parts.
class ModelParts {
public:
    bool Has(std::string_view name) const { return files.contains(name); }
    /// The file of the model `name`. Throws DataError when it cannot be read.
    const DataNode& Get(std::string_view name);

private:
    std::map<std::string, DataNode, std::less<>> files;
};

/// Builds the model that a file in the form of docs/models.md describes, taking the palette and the files that it
/// includes from `parts`. Throws DataError.
Model ReadModel(const DataNode& root, ModelParts& parts);
Model ReadModel(const DataNode& root);

/// Fails where ReadModel would, without building the meshes.
void CheckModelFile(const DataNode& root, ModelParts& parts);

/// The path of the model file of that name.
std::string ModelPath(std::string_view name);

}  // namespace muster
