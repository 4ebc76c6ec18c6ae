#pragma once

#include "ui/developer/screen_shots_manager.h"

namespace muster {

struct MainScene;

/// Adds the screenshot tool, the card tracker and the copier of level rewards to the main scene, if the setting
/// `developer` is on.
void AddDeveloperTools(MainScene& scene, ScreenCapture capture);

}  // namespace muster
