#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace muster {

/// Keeps the meadow's trees and rocks off the ground that the army uses, so that the woods draw back as it grows.
class Clearing : public Component {
public:
    /// Boxes on the ground: (least x, least z, greatest x, greatest z).
    using Plots = std::vector<Vec4>;

    /// `survey` adds the plots that are in use to the list it is given.
    Clearing(std::vector<GameObject*> props, std::function<void(Plots&)> survey)
        : props(std::move(props)), survey(std::move(survey)) {}

    void LateUpdate() override;

private:
    std::vector<GameObject*> props;
    std::function<void(Plots&)> survey;
    Plots cleared;
    Plots surveyed;
};

}  // namespace muster
