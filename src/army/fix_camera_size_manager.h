#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace muster {

class Army_Manager;
class CameraManager;
class CameraManager_EnemyGrid;

/// Chooses the size at which the camp and the enemy-grid views open.
class FixCameraSizeManager : public Component {
public:
    FixCameraSizeManager(const Army_Manager& army_Manager, CameraManager& cameraManager,
                         CameraManager_EnemyGrid& cameraManager_EnemyGrid)
        : army_Manager(army_Manager), cameraManager(cameraManager), cameraManager_EnemyGrid(cameraManager_EnemyGrid) {}

    /// Resets the camp view to the smallest whole size that shows every available camp with a margin, or to the
    /// largest size if none does.
    void FixSize();

private:
    /// The outermost camp in each direction, pushed out by the margin.
    std::array<Vec3, 4> Extremes() const;
    bool AllIsVisible(const std::array<Vec3, 4>& points) const;

    const Army_Manager& army_Manager;
    CameraManager& cameraManager;
    CameraManager_EnemyGrid& cameraManager_EnemyGrid;
};

}  // namespace muster
