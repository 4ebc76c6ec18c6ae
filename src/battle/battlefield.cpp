/*
 * Makes the battle's managers as components of one root object and joins them by plain pointers.
 * The pointers are set in the constructor's body, once the objects they lead to exist, and the
 * last one hands the game controller to the army field as its `agents`.
 */
#include "battle/battlefield.h"

#include "army/army_manager.h"
#include "battle/input_handler_camera_battle.h"
#include "engine/audio/audio.h"
#include "engine/gui/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "state/layers.h"

namespace muster {
namespace {

constexpr int kBehindEveryPanel = -100;

/// The ground that a pinch moves toward.
void AddGround(GameObject& root) {
    GameObject& ground = root.CreateChild("Camera ground");
    ground.layer = Layers::CameraGround;
    ground.Add<BoxCollider>(Vec3(0), Vec3(1000, 0, 1000));
}

Camera& AddTouchCamera(GameObject& root) {
    auto& camera = root.CreateChild("Touch camera").Add<Camera>();
    camera.orthographic = true;
    // With no layer in its mask, this camera draws nothing.
    camera.cullingMask = 0;
    return camera;
}

}  // namespace

// Members are initialized in the order the header declares them, whatever the order here. `root`
// must stay first there, since the others are made from it.
Battlefield::Battlefield(GameObject& parent, const BattleContent& content, Army_Manager& army_Manager)
    : root(parent.CreateChild("Battlefield")),
      gameCamera(root.CreateChild("Game camera")),
      audio_Manager(root.Add<Audio_Manager>(content.sounds)),
      gameController(root.Add<GameController>(content)),
      cameraBattleManager(root.Add<CameraBattleManager>(content.camera)) {
    AddGround(root);
    gameCamera.SetActive(false);
    // The input surface is a child of the camera's object, so hiding the camera also stops it from
    // taking drags.
    gameCamera.CreateChild<Canvas>("Camera input", kBehindEveryPanel)
        .CreateChild<InputHandler_CameraBattle>("Surface", cameraBattleManager);
    Audio::SetListener(&gameCamera);

    cameraBattleManager.gameController = &gameController;
    cameraBattleManager.army_Manager = &army_Manager;
    cameraBattleManager.gameCamera = &gameCamera.Add<Camera>();
    cameraBattleManager.touchCamera = &AddTouchCamera(root);

    gameController.army_Manager = &army_Manager;
    gameController.audio_Manager = &audio_Manager;
    gameController.audioBattleManager = &root.Add<AudioBattleManager>(content.sounds);
    gameController.cameraBattleManager = &cameraBattleManager;
    army_Manager.agents = &gameController;
}

}  // namespace muster
