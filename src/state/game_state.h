#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/store/preference_store.h"
#include "engine/store/prefs_cipher.h"
#include "state/event_manager.h"
#include "state/general_functions.h"
#include "state/saved_forms.h"

namespace muster {

/// The objects behind the save facades, the event bus and the shuffle. Make one after the settings and before the
/// world.
struct GameState {
    /// An empty `saveFolder` keeps the saves in memory only.
    GameState(const std::filesystem::path& saveFolder, std::uint64_t seed)
        : store(saveFolder, SavedForms()), shuffler(~seed) {}

    PrefsCipher cipher{CipherSettings::FromSettings()};
    PreferenceStore store;
    EventManager events;
    GeneralFunctions shuffler;
};

}  // namespace muster
