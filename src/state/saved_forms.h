#pragma once

#include "engine/store/preference_file.h"

namespace muster {

/// The forms in which the game writes its saves (docs/saves.md): the plain keys of `SaveKeys` with their types, and
/// keys hashed by the current `PrefsCipher` with values that it enciphered, of the type of the key where it is known.
StoredForms SavedForms();

}  // namespace muster
