/*
 * Builds the army field under a single root object: the menu camera, the army manager with its
 * camps, the grid, the camera managers and the dragging of troops. The members are references to
 * components that the scene objects hold, and each is built from those before it. Links that point
 * backwards, from the army manager to parts made after it, are filled in as those parts appear.
 */
#include "army/army_field.h"

#include "army/selection_effects.h"
#include "engine/scene/collider.h"
#include "state/layers.h"

namespace muster {

namespace {

/// The ground that a dragged troop follows the finger over. It lies just under the grid, so that the grid wins.
void AddArea(GameObject& root) {
    GameObject& area = root.CreateChild("Area");
    area.layer = Layers::Area;
    area.Add<BoxCollider>(Vec3(0, -0.01f, 0), Vec3(1000, 0, 1000));
}

// Sets the army manager's pointer at once, so the camera and drag managers built after it find the
// grid there.
Grid_Manager& AddGrid(GameObject& root, Army_Manager& army_Manager) {
    army_Manager.grid_Manager = &root.Add<Grid_Manager>(army_Manager, root);
    return *army_Manager.grid_Manager;
}

}  // namespace

ArmyField::ArmyField(World& world, const TroopRoster& roster, const CampContent& content)
    : root(world.Create("Army field")),
      menuCamera(root.CreateChild<CameraRig>("Menu camera")),
      army_Manager(
          root.Add<Army_Manager>(roster, content, root.CreateChild("Camps"), root.CreateChild("Troop upgrades"))),
      grid_Manager(AddGrid(root, army_Manager)),
      cameraManager(root.Add<CameraManager>(menuCamera, army_Manager)),
      cameraManager_EnemyGrid(root.Add<CameraManager_EnemyGrid>(menuCamera, content.camera)),
      fixCameraSizeManager(root.Add<FixCameraSizeManager>(army_Manager, cameraManager, cameraManager_EnemyGrid)),
      dragTroop_Manager(root.Add<DragTroop_Manager>(army_Manager, cameraManager, root.Add<SelectionEffect>(root),
                                                    root.Add<SelectionEffect>(root))) {
    // Army_Manager::Start follows this pointer. It can be set only here, since the size manager
    // itself takes the army manager.
    army_Manager.fixCameraSizeManager = &fixCameraSizeManager;
    AddArea(root);
}

}  // namespace muster
