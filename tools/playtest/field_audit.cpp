/*
 * Names the battle grounds that are not wholly on the screen. The open menu and the state of the
 * camera decide first whether the view has to show both armies, and only then is each ground's
 * plot projected and tested corner by corner. An empty answer can therefore mean that nothing is
 * wrong or that nothing was tested.
 */
#include "playtest/field_audit.h"

#include "app/main_scene.h"
#include "army/grid_manager.h"
#include "battle/camera_battle_manager.h"
#include "engine/gui/rect.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "ui/ui_manager.h"

namespace muster::playtest {

namespace {

constexpr float kRoundingSlack = 1;

/// Whether the view is one that must show both armies whole.
bool ShowsBattleStart(const MainScene& scene) {
    const CameraBattleManager& camera = *scene.cameraBattleManager;
    if (!scene.gameCamera->ActiveInHierarchy() || camera.IsFlying()) return false;
    const Ui_Manager& ui = *scene.ui_Manager;
    switch (ui.GetWhichGuiIsOpen()) {
        case WhichGuiIsOpen::PrepareLevels_Gui:
        case WhichGuiIsOpen::PrepareSiege_Gui: return true;
        case WhichGuiIsOpen::Between:
        case WhichGuiIsOpen::Game_Gui: return ui.GetGameMode() != GameMode::None && camera.StandsAtStart();
        default: return false;
    }
}

}  // namespace

bool IsWhollyOnScreen(const Camera& camera, Vec4 plot) {
    // The slack widens the screen on every side: at a width of 1920, x may run from -1 to 1921.
    const Rect screen{Vec2(-kRoundingSlack), Screen::Size() + kRoundingSlack};
    for (const Vec3& corner : PlotCorners(plot)) {
        const Vec3 point = camera.WorldToScreenPoint(corner);
        // The depth is tested too, since a corner behind the camera can still project to a point
        // inside the screen.
        if (point.z <= 0 || !screen.Contains(Vec2(point))) return false;
    }
    return true;
}

std::vector<std::string> AuditBattleGrounds(MainScene& scene) {
    std::vector<std::string> faults;
    if (!ShowsBattleStart(scene)) return faults;
    const Camera& camera = *scene.cameraBattleManager->gameCamera;
    for (const BattleGround& ground : scene.grid_Manager->BattleGrounds()) {
        if (!IsWhollyOnScreen(camera, ground.plot))
            faults.push_back(std::string(ground.name) + " is partly off the screen");
    }
    return faults;
}

}  // namespace muster::playtest
