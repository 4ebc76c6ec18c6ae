/*
 * Reads an illustrated map from its data file and stacks its pictures in a scroll view as tall as
 * the map.
 */
#include "ui/campaign/map_view.h"

#include <fmt/core.h>

#include "engine/core/data.h"
#include "engine/core/paths.h"

namespace muster {

MapLayout MapLayout::Load(const std::string& name, std::size_t stops) {
    const DataNode file = DataNode::Load(DataPath("maps/" + name + ".json"));
    auto map = file.As<MapLayout>();
    // Extra nodes are accepted; too few would make `Stop` throw later.
    file["nodes"].Require(map.nodes.size() >= stops, fmt::format("must have {} nodes", stops));
    return map;
}

Node<ScrollView> MapView(const MapLayout& map) {
    const Node<ScrollView> view = Scroller(ScrollAxis::Vertical);
    view->content->SetHeight(map.size.y);

    // Each section reaches a little under the next, so that no seam opens at any scale.
    const float height = map.size.y / static_cast<float>(map.sections.size());
    // y falls down the map: three sections over 3000 start at 0, -1000 and -2000, each 1002 high.
    for (float top = 0; const std::string& section : map.sections) {
        Picture(section).Fit(ImageFit::Stretch).Pivot(kTop).At(kTop, 0, top).Size(map.size.x, height + 2).In(*view);
        top -= height;
    }
    return view;
}

}  // namespace muster
