#pragma once

#include <filesystem>
#include <string>

#include "engine/store/preference_file.h"

namespace muster {

/// Puts in place the new store that an earlier rebuild of `path` finished but could not move there, and clears away
/// one that it left half made. True where it put one in place.
bool FinishRebuild(const std::filesystem::path& path);

/// Makes a new store that holds `values`, ready to take the place of the damaged one at `path`, and returns the name
/// under which the damaged files are kept, with their log as it was; FinishRebuild then puts it in place. Should the
/// process stop at any moment, `path` holds either the damaged store with its log, or, once this returns, the new one
/// as soon as FinishRebuild has run at the next start. Throws StoreError where the new store cannot be made, leaving
/// the damaged one as it was.
std::string Rebuild(const std::filesystem::path& path, const Preferences& values);

}  // namespace muster
