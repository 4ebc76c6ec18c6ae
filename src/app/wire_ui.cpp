#include "app/main_scene.h"
#include "army/army_manager.h"
#include "army/camera_rig.h"
#include "ui/camp/camp_panel.h"
#include "ui/camp/profile_texts.h"
#include "ui/overlays/overlays.h"
#include "ui/settings/settings_panel.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

void IntroduceManagers(const MainScene& scene, Ui_Manager& ui) {
    ui.army_Manager = scene.army_Manager;
    ui.grid_Manager = scene.grid_Manager;
    ui.dragTroop_Manager = scene.dragTroop_Manager;
    ui.fixCameraSizeManager = scene.fixCameraSizeManager;
    ui.cameraManager = scene.cameraManager;
    ui.cameraManager_EnemyGrid = scene.cameraManager_EnemyGrid;
    ui.menuCamera = scene.menuCamera;

    ui.gameController = scene.gameController;
    ui.audio_Manager = scene.audio_Manager;
    ui.cameraManager_Battle = scene.cameraBattleManager;
    ui.gameCamera = scene.gameCamera;

    ui.playerLevel_Manager = scene.playerLevel_Manager;

    ui.internetValidator = scene.internetValidator;
    ui.packagesManager = scene.packagesManager;
    ui.environment_Manager = scene.environment_Manager;
}

}  // namespace

void AddUi(MainScene& scene) {
    Ui_Manager& ui = scene.root.CreateChild("Ui_Manager").Add<Ui_Manager>();
    scene.ui_Manager = &ui;
    IntroduceManagers(scene, ui);

    ui.camp = ui.AddFamily<CampPanel>();
    ui.profile = ui.AddFamily<ProfileTexts>();
    ui.overlays = ui.AddFamily<Overlays>();
    ui.settings = ui.AddFamily<SettingsPanel>();
    scene.army_Manager->campView = ui.camp;
}

}  // namespace muster
