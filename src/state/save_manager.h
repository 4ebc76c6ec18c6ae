#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace muster {

/// Gives every missing save its first value when the main scene wakes, and leaves existing ones alone. It must wake
/// before any component that reads the saves.
class Save_Manager : public Component {
public:
    /// The steps of the managers that own keys, in order: troop values, trophy road, siege progress.
    std::vector<std::function<void()>> creations;

    void Awake() override;
};

}  // namespace muster
