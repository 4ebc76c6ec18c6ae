#include "app/startup_scene.h"

#include "engine/scene/game_object.h"
#include "ui/startup/loading_scene.h"

namespace muster {

void BuildStartupScene(GameObject& root) {
    root.Add<LoadingScene>();
}

}  // namespace muster
