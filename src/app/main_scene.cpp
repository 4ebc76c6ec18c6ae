#include "app/main_scene.h"

#include "engine/scene/game_object.h"
#include "state/save_manager.h"

namespace muster {

void BuildMainScene(MainScene& scene) {
    // Managers wake and start in the order of adding, and the saves must exist before any other reads them.
    scene.save_Manager = &scene.root.Add<Save_Manager>();
    AddArmy(scene);
    AddBattle(scene);
    AddProgression(scene);
    AddOnline(scene);
    AddEnvironment(scene);
    LinkProgression(scene);
    AddUi(scene);
    AddOnlineUi(scene);
}

}  // namespace muster
