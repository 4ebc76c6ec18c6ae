#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/level_values.h"

namespace muster {

/// Copies the rewards of one list of levels onto another when the scene starts, to try them out for one run. Levels
/// beyond the shorter list are left alone.
class DebugManager : public Component {
public:
    DebugManager(std::vector<LevelValues> levelValues1, std::vector<LevelValues>& levelValues2)
        : levelValues1(std::move(levelValues1)), levelValues2(levelValues2) {}

    void Awake() override {
        for (std::size_t i = 0; i < levelValues1.size() && i < levelValues2.size(); ++i) {
            levelValues2[i].Rewards = levelValues1[i].Rewards;
        }
    }

private:
    std::vector<LevelValues> levelValues1;
    std::vector<LevelValues>& levelValues2;
};

}  // namespace muster
