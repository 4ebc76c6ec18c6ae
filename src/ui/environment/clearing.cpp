/*
 * Surveys the plots in use each frame and hides the props inside them, showing the rest again.
 */
#include "ui/environment/clearing.h"

#include <algorithm>

#include "engine/render/region.h"
#include "engine/scene/game_object.h"

namespace muster {

void Clearing::LateUpdate() {
    surveyed.clear();
    survey(surveyed);
    // Skips the walk over the props unless the list has changed.
    if (surveyed == cleared) return;
    cleared = surveyed;
    for (GameObject* prop : props) {
        const Vec2 spot(prop->localPosition.x, prop->localPosition.z);
        prop->SetActive(std::ranges::none_of(cleared, [&](const Vec4& plot) { return DepthInBox(plot, spot) > 0; }));
    }
}

}  // namespace muster
