#pragma once

#include <string>
#include <vector>

#include "ui/kit/kit.h"

namespace muster {

/// An illustrated map, as in data/maps: its pictures from the top down, and its stops measured from the top left.
struct MapLayout {
    Vec2 size;
    std::vector<std::string> sections;
    std::vector<Vec2> nodes;

    /// Throws DataError if the map has no stop for each of `stops`.
    static MapLayout Load(const std::string& name, std::size_t stops);

    /// Where a stop lies, measured from the middle of the map's top edge.
    Vec2 Stop(std::size_t index) const { return {nodes.at(index).x - size.x / 2, -nodes.at(index).y}; }
};
BOOST_DESCRIBE_STRUCT(MapLayout, (), (size, sections, nodes))

/// A vertical scroll view onto the map. Put a stop's button in it `.At(kTop, stop.x, stop.y)`.
Node<ScrollView> MapView(const MapLayout& map);

}  // namespace muster
