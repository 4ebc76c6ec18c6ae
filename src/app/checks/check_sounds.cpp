/*
 * Asks for the audio clip of every AudioType but NONE, under the type's enum name in lower case.
 */
#include "app/checks/content_checks.h"
#include "engine/audio/audio.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "state/battle_enums.h"

namespace muster {

void CheckSounds(const GameContent&) {
    for (const AudioType type : EnumValues<AudioType>()) {
        if (type != AudioType::NONE) Audio::Clip(ToLower(EnumName(type)));
    }
}

}  // namespace muster
