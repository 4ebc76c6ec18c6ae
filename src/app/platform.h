#pragma once

#include "app/launch_options.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/services/analytics.h"
#include "engine/services/application.h"
#include "engine/services/browser.h"
#include "state/game_state.h"

namespace muster {

/// Everything that outlives the scenes, and with it every object behind a static facade. It opens no window or device.
struct Platform {
    explicit Platform(const LaunchOptions& options)
        : settings(options.overrides),
          random(options.seed),
          state(options.saves, options.seed),
          graphics(options.width, options.height),
          analytics(options.saves.empty() ? "/dev/null" : options.saves / "analytics.jsonl") {}

    Settings settings;
    Random random;
    GameState state;
    Graphics graphics;
    Audio audio;
    Input input;
    Gui gui{input};
    Application application;
    Browser browser;
    AnalyticsFile analytics;
};

}  // namespace muster
