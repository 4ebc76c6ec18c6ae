#pragma once

#include <string>
#include <string_view>

#include "engine/core/data.h"

namespace muster {

/// A file of data/, given its path below it, so that a complaint about what it names points at the field. Within a
/// DataFileCache it is the document that the loaders read.
DataNode DataFile(std::string_view relative);

// Each takes the field that names a model, an effect, a sound or a picture, fails there when there is none of that
// name, and checks it as loading it would. A model may be named from a folder below data/models.
void RequireModel(const DataNode& field, std::string_view folder = "");
void RequireEffect(const DataNode& field);
void RequireSound(const DataNode& field);
void RequirePicture(const DataNode& field);

}  // namespace muster
