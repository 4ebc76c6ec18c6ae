#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/data.h"

namespace muster {

/// Reads clips. The clip "sword/slash" is the member "slash" of data/clips/sword.json. Bad data throws DataError.
class ClipLibrary {
public:
    /// The clip that `node` names, or that it spells out in place.
    Clip Read(const DataNode& node);

    /// The clips in data/clips that nothing has asked for so far.
    std::vector<std::string> Unused();

private:
    /// `depth` counts the clips that this one is being read as a layer of.
    const Clip& Named(const DataNode& reference, int depth);
    Clip Define(const DataNode& node, int depth);
    void AddLayer(const DataNode& layer, int depth, Clip& clip);
    const DataNode& File(const std::string& name);

    std::map<std::string, DataNode> files;
    std::map<std::string, Clip> clips;
};

}  // namespace muster
