/*
 * Builds the battle's side of the main scene on top of the army's, and publishes the parts that
 * later steps use.
 */
#include "app/game_content.h"
#include "app/main_scene.h"
#include "army/camera_rig.h"
#include "army/drag_troop_manager.h"
#include "battle/battlefield.h"
#include "battle/test_scene.h"
#include "engine/core/settings.h"

namespace muster {

void AddBattle(MainScene& scene) {
    const Battlefield field(scene.root, scene.content.battle, *scene.army_Manager);
    scene.gameCamera = &field.gameCamera;
    scene.gameController = &field.gameController;
    scene.audio_Manager = &field.audio_Manager;
    scene.cameraBattleManager = &field.cameraBattleManager;
    // The drag manager was made in AddArmy, before there was an audio manager, so the link is
    // closed here.
    scene.dragTroop_Manager->audio_Manager = &field.audio_Manager;

    // Both settings must be on; test_scene alone adds nothing.
    if (Settings::Get<bool>("developer") && Settings::Get<bool>("test_scene")) {
        field.root.Add<TestScene>(scene.content.battle.testScene, field.gameController, *scene.menuCamera,
                                  field.gameCamera);
    }
}

}  // namespace muster
