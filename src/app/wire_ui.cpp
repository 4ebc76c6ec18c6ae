/*
 * Creates the UI manager, hands it the scene's managers, and adds the offline panels in an order
 * that their links need. AddUi copies the manager pointers first, then makes the camp panels, the
 * campaign panels, the growth panels and the tutorial. Links run both ways: panels reach managers
 * through the UI manager, while some managers receive a panel as their view. The progression
 * managers must therefore be built before AddUi runs.
 */
#include "app/game_content.h"
#include "app/main_scene.h"
#include "app/platform.h"
#include "army/army_manager.h"
#include "army/camera_rig.h"
#include "army/drag_troop_manager.h"
#include "army/grid_manager.h"
#include "battle/game_controller.h"
#include "engine/render/camera.h"
#include "online/internet_validator.h"
#include "progression/level_manager.h"
#include "progression/siege_manager.h"
#include "progression/tutorial_manager.h"
#include "ui/battle/battle_hud.h"
#include "ui/battle/results_panel.h"
#include "ui/camp/camp_gui.h"
#include "ui/camp/camp_panel.h"
#include "ui/camp/profile_texts.h"
#include "ui/custom_events_manager.h"
#include "ui/extras/extras_panel.h"
#include "ui/levels/levels_panel.h"
#include "ui/overlays/overlays.h"
#include "ui/overlays/save_notice.h"
#include "ui/rewards/particles_manager.h"
#include "ui/rewards/rewards_panel.h"
#include "ui/settings/settings_panel.h"
#include "ui/shop/shop_panel.h"
#include "ui/sieges/siege_panel.h"
#include "ui/troops/collection_panel.h"
#include "ui/troops/troop_stage.h"
#include "ui/troops/upgrade_panel.h"
#include "ui/tutorial/tutorial_hints.h"
#include "ui/ui_manager.h"
#include "ui/videos/placeholder_video.h"
#include "ui/videos/rewarded_videos.h"

namespace muster {
namespace {

/// Whether the screen is one where the player works with the field: the camp, and a battle's preparation.
bool ShowsTheField(WhichGuiIsOpen screen) {
    return screen == WhichGuiIsOpen::Camp_Gui || screen == WhichGuiIsOpen::PrepareLevels_Gui ||
           screen == WhichGuiIsOpen::PrepareSiege_Gui;
}

/// What the notice of unsaved progress leaves uncovered of the world: the field, or the troop on its pedestal.
FieldOnScreen WorldInPlay(const MainScene& scene, const Ui_Manager& ui) {
    // Works out the answer afresh at each call, from the foremost camera and the open screen.
    // Without a camera the result is empty. On the camp and preparation screens it is the field;
    // on any other it holds at most one thing, the troop on the upgrade panel's stage.
    const Camera* camera = Camera::Foremost(scene.root.GetWorld());
    if (!camera) return {};
    if (ShowsTheField(ui.GetWhichGuiIsOpen()))
        return FieldSeenBy(*camera, *scene.army_Manager, *scene.grid_Manager, *scene.dragTroop_Manager);
    FieldOnScreen seen;
    if (const std::optional<FieldOnScreen::Thing> troop = ui.upgrade->Stage().TroopOnScreen())
        seen.things.push_back(*troop);
    return seen;
}

// Copies each pointer as it stands now. A manager that the scene gains or replaces later does not
// reach the UI manager by itself.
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

    ui.level_Manager = scene.level_Manager;
    ui.siege_Manager = scene.siege_Manager;
    ui.arena_Manager = scene.arena_Manager;
    ui.chestManager = scene.chestManager;
    ui.spinerManager = scene.spinerManager;
    ui.playerLevel_Manager = scene.playerLevel_Manager;

    ui.internetValidator = scene.internetValidator;
    ui.packagesManager = scene.packagesManager;
    ui.environment_Manager = scene.environment_Manager;
}

void AddCampaignPanels(MainScene& scene, Ui_Manager& ui) {
    // Follows scene.level_Manager, as the view links below do, so it cannot be null here.
    ui.customEventsManager = &scene.root.Add<CustomEventsManager>(scene.platform.analytics, *scene.level_Manager);
    // The inner panel is made first, because the rewarded videos take a reference to it.
    ui.videos = ui.AddFamily<RewardedVideos>(*ui.AddFamily<PlaceholderVideo>());
    ui.hud = ui.AddFamily<BattleHud>();
    ui.results = ui.AddFamily<ResultsPanel>();
    ui.rewards = ui.AddFamily<RewardsPanel>();
    ui.levels = ui.AddFamily<LevelsPanel>();
    ui.sieges = ui.AddFamily<SiegePanel>();
    scene.army_Manager->waveView = ui.hud;
    // Despite its name, this member receives the battle HUD and not the Ui_Manager.
    scene.gameController->ui_Manager = ui.hud;
    scene.level_Manager->view = ui.levels;
    scene.siege_Manager->view = ui.sieges;
}

// Runs after AddCampaignPanels, which sets ui.rewards; ui.camp_Gui must be set by now too, as its
// buttons' icons are read here.
void AddGrowthPanels(const MainScene& scene, Ui_Manager& ui) {
    ParticlesManager& particles = ui.Object().Add<ParticlesManager>();
    particles.goldParticleRectTrans = ui.camp_Gui->gold_Btn->icon;
    particles.gemsParticleRectTrans = ui.camp_Gui->gems_Btn->icon;
    // Capturing the local reference binds the closure to the component itself, so it stays valid
    // after this function returns, for as long as the component lives.
    ui.rewards->finished.Add([&particles](const std::vector<RewardItem>& totals) { particles.PlayFor(totals); });

    ui.upgrade = ui.AddFamily<UpgradePanel>();
    ui.collection = ui.AddFamily<CollectionPanel>();
    ui.shop = ui.AddFamily<ShopPanel>(particles);
    ui.extras = ui.AddFamily<ExtrasPanel>(scene.content.extras, *scene.internetValidator);
}

void AddTutorial(const MainScene& scene, Ui_Manager& ui) {
    TutorialManager& tutorial = scene.root.Add<TutorialManager>();
    tutorial.grid_Manager = scene.grid_Manager;
    // Read once, at wiring, so setLevels must have its final value before AddUi. The skip_tutorial
    // setting counts only together with developer: alone it leaves the tutorial on.
    tutorial.skip = scene.army_Manager->levelEditing.setLevels ||
                    (Settings::Get<bool>("developer") && Settings::Get<bool>("skip_tutorial"));
    ui.AddFamily<TutorialHints>(tutorial);
}

}  // namespace

void AddUi(MainScene& scene) {
    Ui_Manager& ui = scene.root.CreateChild("Ui_Manager").Add<Ui_Manager>();
    scene.ui_Manager = &ui;
    IntroduceManagers(scene, ui);

    ui.camp = ui.AddFamily<CampPanel>();
    ui.profile = ui.AddFamily<ProfileTexts>();
    ui.overlays = ui.AddFamily<Overlays>();
    scene.saveNotice = &scene.root.Add<SaveNotice>();
    // Holds references and not copies, so the scene and the UI manager must outlive the notice's
    // use of it. ui.upgrade is set only later, in AddGrowthPanels, so the closure is for calls
    // after AddUi has finished.
    scene.saveNotice->field = [&scene, &ui] { return WorldInPlay(scene, ui); };
    ui.settings = ui.AddFamily<SettingsPanel>();
    scene.army_Manager->campView = ui.camp;
    AddCampaignPanels(scene, ui);
    AddGrowthPanels(scene, ui);
    AddTutorial(scene, ui);
}

}  // namespace muster
