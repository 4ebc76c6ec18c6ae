#pragma once

#include <string>
#include <vector>

namespace muster::content {

struct SheetOptions {
    std::vector<std::string> kinds;     ///< Member names of `Army`; all of them when empty.
    std::vector<std::string> pictures;  ///< Portraits, animator states and "far"; all of them when empty.
    int tile = 128;                     ///< The side of one picture, in pixels.
    int columns = 0;                    ///< With 0 each kind has a row of its own.
};

/// Writes a PNG of each kind's portraits, and of telling moments from each of its clips as a battle shows them.
void DrawContactSheet(const SheetOptions& options, const std::string& file);

}  // namespace muster::content
