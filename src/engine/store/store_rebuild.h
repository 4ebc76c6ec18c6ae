#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/store/preference_file.h"

namespace muster {

/// Where a rebuild of the store at `path` keeps word of how it went, from before the new store can take its place until
/// a start has given that word.
std::filesystem::path WordFile(const std::filesystem::path& path);

/// Puts in place the new store that an earlier rebuild of `path` finished but could not move there, and clears away
/// one that it left half made.
void FinishRebuild(const std::filesystem::path& path);

/// Makes a new store that holds `values`, ready to take the place of the damaged one at `path`, and returns the name
/// under which the damaged files are kept, with their log as it was; FinishRebuild then puts it in place. `word` says,
/// given that name, how the rebuild went, and it is kept at WordFile before the new store is ready. Should the
/// process stop at any moment, `path` holds either the damaged store with its log, or, once this returns, the new one
/// as soon as FinishRebuild has run at the next start, with the word beside it. Throws StoreError where the new store
/// cannot be made, leaving the damaged one as it was.
std::string Rebuild(const std::filesystem::path& path, const Preferences& values,
                    const std::function<std::string(std::string_view aside)>& word);

}  // namespace muster
