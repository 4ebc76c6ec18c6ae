#include "app/developer_tools.h"

#include "app/game_content.h"
#include "app/main_scene.h"
#include "engine/core/settings.h"
#include "engine/scene/game_object.h"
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

void AddRewardCopier(MainScene& scene) {
    const auto file = Settings::Get<std::string>("copy_rewards_from");
    if (file.empty()) return;
    const GameContent& content = scene.content;
    scene.root.Add<DebugManager>(LoadLand(DataNode::Load(file), content.progression.levels.legend, content.troops),
                                 scene.level_Manager->LevelsValues);
}

}  // namespace

void AddDeveloperTools(MainScene& scene, ScreenCapture capture) {
    if (!Settings::Get<bool>("developer")) return;
    AddScreenshotTool(scene, std::move(capture));
    AddRewardCopier(scene);
}

}  // namespace muster
