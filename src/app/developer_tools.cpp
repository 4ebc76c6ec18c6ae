/*
 * Hangs the developer's aids on a main scene that is already built, from values that it reads out
 * of the settings. One setting gates them together, and it is read when the scene is built, so a
 * later change has no effect on that scene. The steps reach into the scene's chest and level
 * managers, whose pointers must be set by then; Game therefore calls this after BuildMainScene.
 */
#include "app/developer_tools.h"

#include "app/game_content.h"
#include "app/main_scene.h"
#include "engine/core/settings.h"
#include "engine/scene/game_object.h"
#include "progression/chest_manager.h"
#include "progression/level_manager.h"
#include "progression/progression_content.h"
#include "ui/developer/debug_manager.h"

namespace muster {
namespace {

void AddScreenshotTool(MainScene& scene, ScreenCapture capture) {
    auto& tool = scene.root.Add<ScreenShotsManager>(std::move(capture));
    tool.resolution = Settings::Get<Resolutions>("screenshot_device");
    tool.orienation = Settings::Get<Orientation>("screenshot_orientation");
    tool.isTransparent = Settings::Get<bool>("screenshot_transparent");
    tool.isAuto = Settings::Get<bool>("screenshot_auto");
    tool.time = Settings::Get<float>("screenshot_interval");
}

/// Counts what chests give one kind, against the cards that it needs from its rarity's first level to the target.
void AddCardTracker(MainScene& scene) {
    // A reference, so that the settings land in the chest manager's own tracker and not in a copy.
    TestUnlock& tracker = scene.chestManager->testUnlock;
    tracker.army = Settings::Get<Army>("track_cards_kind");
    tracker.targetLevel = Settings::Get<int>("track_cards_level");
    // The rarity is derived from the kind set above, so this must follow that assignment.
    tracker.Init(RarityOf(tracker.army));
}

void AddRewardCopier(MainScene& scene) {
    const auto file = Settings::Get<std::string>("copy_rewards_from");
    // An empty path means that no copier is wanted.
    if (file.empty()) return;
    const GameContent& content = scene.content;
    scene.root.Add<DebugManager>(LoadLand(DataNode::Load(file), content.progression.levels.legend, content.troops),
                                 scene.level_Manager->LevelsValues);
}

}  // namespace

void AddDeveloperTools(MainScene& scene, ScreenCapture capture) {
    if (!Settings::Get<bool>("developer")) return;
    AddScreenshotTool(scene, std::move(capture));
    AddCardTracker(scene);
    AddRewardCopier(scene);
}

}  // namespace muster
