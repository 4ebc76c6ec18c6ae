#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/facade.h"

namespace muster {

struct AnimatorController;
class ClipLibrary;

/// Loads each animator controller once, when it is first asked for. It must outlive the animators.
class AnimatorLibrary : public Facade<AnimatorLibrary> {
public:
    AnimatorLibrary();
    ~AnimatorLibrary();

    /// The controller of data/animators/<name>.json. Throws DataError when it or one of its clips is missing or wrong.
    static const AnimatorController& Get(std::string_view name);

    /// Reads a controller that is not kept in data/animators.
    static AnimatorController Read(const DataNode& file);

    /// The clips in data/clips that no controller loaded so far plays.
    static std::vector<std::string> UnusedClips();

    /// The files that controllers extend, read once for all of them.
    using Bases = std::map<std::string, DataNode, std::less<>>;

private:
    std::unique_ptr<ClipLibrary> clips;
    Bases bases;
    std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers;
};

}  // namespace muster
