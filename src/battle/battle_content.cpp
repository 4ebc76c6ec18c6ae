/*
 * Loads the battle's data files into one `BattleContent` and checks what the member types alone
 * cannot express. Each reader converts its file first and then tests the values, reporting a
 * failure at the node concerned. The rest derives asset names from enumeration members and gathers
 * the effects that the pools, the projectiles and the roster's kinds refer to.
 */
#include "battle/battle_content.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/core/text.h"
#include "state/troop_kind.h"

namespace muster {
namespace {

DataNode LoadFile(const std::string& name) {
    return DataNode::Load(DataPath("battle/" + name + ".json"));
}

/// Fails unless `rows` has exactly the members of its enumeration that are not in `without`.
template <class E, class Row>
void RequireRows(const DataNode& node, const std::map<E, Row>& rows, std::initializer_list<E> without = {}) {
    for (const E member : EnumValues<E>()) {
        // The test works both ways: a member outside `without` must have a row, and a member
        // inside it must have none. For the particles, a row for `NONE` fails just as a missing
        // row for another type does.
        const bool wanted = std::ranges::count(without, member) == 0;
        node.Require(rows.contains(member) == wanted,
                     (wanted ? "lacks " : "must not have ") + std::string(EnumName(member)));
    }
}

BattleRules ReadRules(const DataNode& file) {
    const auto rules = file.As<BattleRules>();
    file.Require(rules.damagesMultiplier > 0, "damagesMultiplier must be positive");
    file.Require(rules.timeBetweenFindTarget >= 0, "timeBetweenFindTarget must not be negative");
    file["fieldHalfSize"].Require(rules.fieldHalfSize.x > 0 && rules.fieldHalfSize.y > 0, "must be positive");
    return rules;
}

PoolContent ReadPools(const DataNode& file) {
    const auto pools = file.As<PoolContent>();
    RequireRows(file["projectiles"], pools.projectiles);
    RequireRows(file["particles"], pools.particles, {ParticleType::NONE});
    return pools;
}

SoundContent ReadSounds(const DataNode& file) {
    const auto sounds = file.As<SoundContent>();
    RequireRows(file["battle"], sounds.battle, {AudioType::NONE, AudioType::FIREBREATH});
    return sounds;
}

BattleCameraSettings ReadCamera(const DataNode& file) {
    const auto camera = file.As<BattleCameraSettings>();
    const Vec3 size = camera.maxPos - camera.minPos;
    // The z axis runs the other way: with z at -5 in `minPos` and -20 in `maxPos`, the difference
    // is -15 and passes.
    file["maxPos"].Require(size.x >= 0 && size.y >= 0 && size.z <= 0, "must lie right of, above and behind minPos");
    file.Require(camera.smoothOutSpeed_Movement < 1, "smoothOutSpeed_Movement must be below 1");
    const CameraFraming& framing = camera.framing;
    // The middle must lie strictly inside the free part on both axes. From (0, 0.2) to (1, 0.9)
    // passes, while a `freeFrom` with 0.5 in either place fails.
    file["framing"].Require(glm::all(glm::greaterThanEqual(framing.freeFrom, Vec2(0))) &&
                                glm::all(glm::lessThan(framing.freeFrom, Vec2(0.5f))) &&
                                glm::all(glm::greaterThan(framing.freeTo, Vec2(0.5f))) &&
                                glm::all(glm::lessThanEqual(framing.freeTo, Vec2(1))),
                            "must leave free a part of the screen around its middle");
    // A level or rising view has a y of 0 or more here and would never meet the ground ahead of
    // it.
    file["framing"].Require((Euler(framing.rotation) * kForward).y < 0, "must look down on the field");
    return camera;
}

std::vector<TestTroop> ReadTestScene(const DataNode& file) {
    std::vector<TestTroop> troops;
    for (const DataNode& item : file.Items()) {
        const TestTroop& troop = troops.emplace_back(item.As<TestTroop>());
        if (troop.army == Army::None) item["army"].Fail("must be a troop kind");
        if (troop.customLevel < 1 || troop.customLevel > kMaxTroopLevel) {
            item["customLevel"].Fail(fmt::format("must be from 1 to {}", kMaxTroopLevel));
        }
    }
    return troops;
}

}  // namespace

BattleContent LoadBattleContent() {
    // The order must match the members of `BattleContent`. A braced list is evaluated from left to
    // right, so the first bad file ends the load.
    return {ReadRules(LoadFile("rules")), ReadPools(LoadFile("pools")), ReadSounds(LoadFile("sounds")),
            ReadCamera(LoadFile("camera")), ReadTestScene(LoadFile("test_scene"))};
}

std::string AssetName(AudioType type) {
    return ToLower(EnumName(type));
}

std::string AssetName(ParticleType type) {
    return ToLower(EnumName(type));
}

std::string AssetName(ProjectileType type) {
    return "projectiles/" + ToLower(EnumName(type));
}

std::vector<std::string> BattleEffectNames(const BattleContent& content, const TroopRoster& roster) {
    // Bleeding has no `ParticleType` row to be found by, so it is put in by hand. Names may repeat
    // in the result, as when two kinds share an effect.
    std::vector<std::string> names{kBleedEffect};
    const auto add = [&names](const auto& more) { names.insert(names.end(), more.begin(), more.end()); };
    for (const auto& [type, startNumber] : content.pools.particles) names.push_back(AssetName(type));
    for (const auto& [type, projectile] : content.pools.projectiles) {
        add(projectile.particleToDisable);
        add(projectile.particleToStopEmit);
    }
    for (const TroopKind& kind : roster.kinds) {
        const TroopEffects& effects = kind.effects;
        add(effects.chargeParticles);
        for (const auto& slot :
             {effects.onAttackParticle, effects.onSAParticle, effects.onEventParticle, effects.onParticleIDParticle}) {
            // A slot with a pool type is already covered by the pool names above; one with `NONE`
            // is known just by its own effect name.
            if (slot && slot->poolType == ParticleType::NONE) names.push_back(slot->particle);
        }
    }
    return names;
}

}  // namespace muster
