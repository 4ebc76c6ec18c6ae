/*
 * Fills the title scene and lists the loading work for the main one, a step for each troop kind,
 * so that progress can be shown between steps.
 */
#include "app/startup_scene.h"

#include "engine/anim/animator_library.h"
#include "engine/core/enum_names.h"
#include "engine/render/model.h"
#include "engine/scene/game_object.h"
#include "state/army.h"
#include "ui/overlays/save_notice.h"
#include "ui/startup/loading_scene.h"

namespace muster {

void BuildStartupScene(GameObject& root) {
    root.Add<LoadingScene>();
    root.Add<SaveNotice>();
}

std::vector<std::function<void()>> MainScenePreparations() {
    std::vector<std::function<void()>> steps;
    for (const Army army : AllKinds()) {
        // The name is captured by value, since the step runs after this loop has ended.
        steps.emplace_back([name = "troops/" + std::string(EnumName(army))] {
            ModelLibrary::Get(name);
            AnimatorLibrary::Get(name);
        });
    }
    return steps;
}

}  // namespace muster
