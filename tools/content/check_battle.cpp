/*
 * Looks up each effect, projectile model and troop sound that the battle content names, and throws
 * the results away: the lookup itself is the check, and whatever it throws ends the run.
 */
#include "app/game_content.h"
#include "content/checks.h"
#include "engine/audio/audio.h"
#include "engine/core/enum_names.h"
#include "engine/render/model.h"
#include "engine/render/particle_effect.h"

namespace muster::content {

void CheckBattle(const GameContent& content) {
    for (const std::string& effect : BattleEffectNames(content.battle, content.troops)) EffectLibrary::Get(effect);
    for (const ProjectileType type : EnumValues<ProjectileType>()) ModelLibrary::Get(AssetName(type));
    for (const TroopKind& kind : content.troops.kinds) {
        // A kind may have no sound of its own, so an empty name is skipped.
        if (!kind.effects.localAudio.empty()) Audio::Clip(kind.effects.localAudio);
    }
}

}  // namespace muster::content
