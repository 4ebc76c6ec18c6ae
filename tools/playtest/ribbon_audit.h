#pragma once

#include <string>
#include <vector>

namespace muster {

struct MainScene;

}  // namespace muster

namespace muster::playtest {

/// What is wrong with the ribbon over a new troop's camp, a sentence each: it lies on another camp's tent or figure, or
/// stands nearer another camp than the one that its arrow points at. The ribbon is judged at its full size around its
/// middle, even while it springs up, and the camps as they are drawn, by the bounds of their posed faces.
std::vector<std::string> AuditFocusRibbon(MainScene& scene);

}  // namespace muster::playtest
