/*
 * Builds the army's side of the main scene, publishes its parts in the scene table for later
 * steps, and leaves the save manager a callback that creates the army's values.
 */
#include "app/game_content.h"
#include "app/main_scene.h"
#include "army/army_field.h"
#include "state/save_manager.h"

namespace muster {

void AddArmy(MainScene& scene) {
    const ArmyField field(scene.root.GetWorld(), scene.content.troops, scene.content.camp);
    scene.menuCamera = &field.menuCamera;
    scene.army_Manager = &field.army_Manager;
    scene.grid_Manager = &field.grid_Manager;
    scene.cameraManager = &field.cameraManager;
    scene.cameraManager_EnemyGrid = &field.cameraManager_EnemyGrid;
    scene.fixCameraSizeManager = &field.fixCameraSizeManager;
    scene.dragTroop_Manager = &field.dragTroop_Manager;
    scene.playerLevel_Manager = &scene.root.Add<PlayerLevel_Manager>(scene.content.playerLevels, field.army_Manager);
    // The capture binds to the manager itself, not to the local field, which is gone when the
    // callback runs.
    scene.save_Manager->creations.emplace_back([&army = field.army_Manager] { army.ArmyValues_Creation(); });
}

}  // namespace muster
