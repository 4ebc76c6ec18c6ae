/*
 * Gives a player without a name a random one, then creates the missing settings; one flush covers
 * both.
 */
#include "state/player_prefs_settings.h"

#include <fmt/core.h>

#include "engine/core/random.h"

namespace muster {

void PlayerPrefs_Settings::Settings_Creation() {
    if (!GetSaveKey("Name").Exists()) SaveName(fmt::format("Player{}", Random::Range(1, 100000)));
    CreateSaveKeys(SaveCreation::Settings);
}

}  // namespace muster
