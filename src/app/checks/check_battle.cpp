/*
 * Checks that the effects, sounds and models that battles refer to can be found. CheckBattle takes
 * the shared pools first and then each troop kind. It reads some names from the parsed content and
 * others straight from the JSON, where a complaint can point at the node that holds the name.
 */
#include "app/checks/content_checks.h"
#include "app/checks/data_references.h"
#include "app/game_content.h"
#include "engine/core/enum_names.h"
#include "engine/render/model.h"
#include "engine/render/particle_effect.h"

namespace muster {
namespace {

// A holder without the key passes, so these lists are optional.
void CheckEach(const DataNode& holder, std::string_view key, void (*require)(const DataNode&)) {
    if (const auto list = holder.Find(key)) {
        for (const DataNode& item : list->Items()) require(item);
    }
}

/// The effects and the sound that a kind names; a slot with a pool of its own plays that pool's effect.
void CheckKindEffects(const TroopKind& kind) {
    const auto node = DataFile("troops/" + std::string(EnumName(kind.army)) + ".json").Find("effects");
    if (!node) return;
    CheckEach(*node, "chargeParticles", RequireEffect);
    const TroopEffects& effects = kind.effects;
    const std::pair<const std::optional<ParticleSlot>&, std::string_view> slots[] = {
        {effects.onAttackParticle, "onAttackParticle"},
        {effects.onSAParticle, "onSAParticle"},
        {effects.onEventParticle, "onEventParticle"},
        {effects.onParticleIDParticle, "onParticleIDParticle"}};
    for (const auto& [slot, key] : slots) {
        // The parsed slot decides whether to check, but the name is read from the JSON, so each
        // pair above must keep its field and key matched.
        if (slot && slot->poolType == ParticleType::NONE) RequireEffect((*node)[key]["particle"]);
    }
    if (node->Has("localAudio")) RequireSound((*node)["localAudio"]);
}

}  // namespace

void CheckBattle(const GameContent& content) {
    EffectLibrary::Get(kBleedEffect);
    for (const auto& [type, startNumber] : content.battle.pools.particles) EffectLibrary::Get(AssetName(type));
    for (const auto& [type, projectile] : DataFile("battle/pools.json")["projectiles"].Members()) {
        CheckEach(projectile, "particleToDisable", RequireEffect);
        CheckEach(projectile, "particleToStopEmit", RequireEffect);
    }
    for (const ProjectileType type : EnumValues<ProjectileType>()) ModelLibrary::Check(AssetName(type));
    for (const TroopKind& kind : content.troops.kinds) CheckKindEffects(kind);
}

}  // namespace muster
