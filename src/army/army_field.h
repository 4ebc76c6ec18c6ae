#pragma once

#include "army/army_manager.h"
#include "army/camera_manager.h"
#include "army/camera_manager_enemy_grid.h"
#include "army/drag_troop_manager.h"
#include "army/fix_camera_size_manager.h"
#include "army/grid_manager.h"

namespace muster {

/// The army field's managers, built and joined to each other. Make it inside `World::Build`, after the `Save_Manager`,
/// then set the references that lead out of it: `Army_Manager`'s views and agents, and `DragTroop_Manager`'s sounds.
struct ArmyField {
    ArmyField(World& world, const TroopRoster& roster, const CampContent& content);

    GameObject& root;
    /// The menu camera. The camp and the enemy-grid cameras take turns in moving it.
    CameraRig& menuCamera;
    Army_Manager& army_Manager;
    Grid_Manager& grid_Manager;
    CameraManager& cameraManager;
    CameraManager_EnemyGrid& cameraManager_EnemyGrid;
    FixCameraSizeManager& fixCameraSizeManager;
    DragTroop_Manager& dragTroop_Manager;
};

}  // namespace muster
