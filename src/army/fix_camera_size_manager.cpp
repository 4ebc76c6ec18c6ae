/*
 * Finds the opening size of the camp view by trial. FixSize gets the outermost active camps from
 * Extremes, then widens the real camera rig step by step until AllIsVisible finds all four points
 * in its frustum. The camps must be in place before the call, because they are read once.
 */
#include "army/fix_camera_size_manager.h"

#include <algorithm>

#include "army/army_manager.h"
#include "army/camera_manager.h"
#include "army/camera_manager_enemy_grid.h"
#include "engine/render/camera.h"

namespace muster {

namespace {

/// Camps that differ by no more than this along an axis are level on it.
constexpr float kLevelTolerance = 0.1f;
constexpr Vec3 kPointSize{0.1f};

/// Whether `camp` lies farther along `direction` than `best`, or level with it and farther from the origin.
bool IsBeyond(Vec3 camp, Vec3 best, Vec3 direction) {
    // For direction +x, a camp at (2.95, 0, 4) trails a best of (3, 0, 1) by 0.05, which counts as
    // level, and wins by its greater distance from the origin.
    const float lead = glm::dot(camp - best, direction);
    return lead > 0 || (lead >= -kLevelTolerance && SqrMagnitude(camp) > SqrMagnitude(best));
}

}  // namespace

void FixCameraSizeManager::FixSize() {
    const std::array<Vec3, 4> extremes = Extremes();
    const float largest = cameraManager.settings.maxCameraSize;
    CameraRig& rig = cameraManager.camerasTrans;
    cameraManager.ResetEverything();
    rig.SetSize(1);
    while (rig.Size() <= largest && !AllIsVisible(extremes)) rig.SetSize(rig.Size() + 1);

    // The loop can step past the limit: with a largest size of 10 it gives up at 11, and this
    // brings it back to 10.
    const float size = std::min(rig.Size(), largest);
    cameraManager.SetStartSize(size);
    cameraManager_EnemyGrid.SetStartSize(size);
    cameraManager.ResetEverything();
}

std::array<Vec3, 4> FixCameraSizeManager::Extremes() const {
    const std::array<Vec3, 4> directions{-kRight, kRight, -kForward, kForward};
    // Each side starts at the origin, and stays there if no camp lies beyond it.
    std::array<Vec3, 4> extremes{};
    for (const ArmyInspector& record : army_Manager.GetArmyInspectorValues()) {
        if (!record.Camp->ActiveSelf()) continue;
        const Vec3 camp = record.Camp->Position();
        for (const size_t low : {0, 2}) {
            const size_t side = IsBeyond(camp, extremes[low], directions[low]) ? low : low + 1;
            if (IsBeyond(camp, extremes[side], directions[side])) extremes[side] = camp;
        }
    }
    // The margin is added after the comparisons, so it cannot affect which camp is outermost.
    for (size_t side = 0; side < extremes.size(); ++side)
        extremes[side] += directions[side] * cameraManager.settings.offset;
    return extremes;
}

bool FixCameraSizeManager::AllIsVisible(const std::array<Vec3, 4>& points) const {
    const Frustum planes = cameraManager.camerasTrans.mainCamera->FrustumPlanes();
    return std::ranges::all_of(points,
                               [&](Vec3 point) { return planes.Intersects(Bounds::Around(point, kPointSize)); });
}

}  // namespace muster
