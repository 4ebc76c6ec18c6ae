/*
 * Creates the settings first, then the saves, then runs the registered steps in order.
 */
#include "state/save_manager.h"

#include "engine/store/player_prefs.h"
#include "state/player_prefs_saves.h"
#include "state/player_prefs_settings.h"

namespace muster {

void Save_Manager::Awake() {
    PlayerPrefs_Settings::Settings_Creation();
    PlayerPrefs_Saves::Saves_Creation();
    for (const auto& create : creations) create();
    // Covers whatever the registered steps wrote without flushing.
    PlayerPrefs::Save();
}

}  // namespace muster
