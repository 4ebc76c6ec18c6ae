#include "state/troop_kind.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "state/army_stats_manager.h"

namespace muster {

BOOST_DESCRIBE_STRUCT(TroopKind, (),
                      (name, camp, cellType, troopType, abillityDisplay, armyCost, canRest, troopDescription,
                       abillityDescription, effects))

namespace {

/// The most power that one copy may cost: a grid full of such copies still sums far below the limit of an int.
constexpr int kMaxArmyCost = 1000;
/// Each level is this much stronger than the one below at most, so that the top level's numbers stay within bounds.
constexpr float kMaxGrowth = 1.5f;

/// The shortest time between two attacks. A battle plays every attack of a frame, so a kind far quicker would stall it.
constexpr float kShortestAttack = 0.1f;

/// How much room an attacker must have between touching its target and being in range of it.
constexpr float kLeastSlack = 0.05f;

DataNode LoadFile(Army army) {
    return DataNode::Load(DataPath(fmt::format("troops/{}.json", EnumName(army))));
}

std::vector<ServerLevelStats> ReadLevels(const DataNode& file) {
    const auto counts = file["armyCount"].As<std::array<int, kMaxTroopLevel>>();
    file["armyCount"].Require(counts.front() > 0 && std::ranges::is_sorted(counts), "must be positive and never fall");
    const auto growth = file["growth"].As<float>();
    file["growth"].Require(growth >= 1 && growth <= kMaxGrowth, fmt::format("must be from 1 to {}", kMaxGrowth));

    std::vector levels(kMaxTroopLevel, file["firstLevel"].As<ServerLevelStats>());
    ArmyStats_Manager::SetServerLevelsStats(levels, growth);
    for (int index = 0; index < kMaxTroopLevel; ++index) levels[index].armyCount = counts[index];
    return levels;
}

void CheckCard(const TroopKind& kind, const DataNode& file) {
    file["name"].Require(!kind.name.empty(), "is empty");
    file["troopDescription"].Require(!kind.troopDescription.empty(), "is empty");
    file["abillityDescription"].Require(!kind.abillityDescription.empty(), "is empty");
    file["cellType"].Require(kind.cellType != CellType::none, "must be a footprint");
    file["troopType"].Require(kind.troopType != TroopTypeDisplay::None, "must be a class");
    file["abillityDisplay"].Require(kind.abillityDisplay != AbillityDisplay::None, "must be an icon");
    file["armyCost"].Require(kind.armyCost >= 1 && kind.armyCost <= kMaxArmyCost,
                             fmt::format("must be from 1 to {}", kMaxArmyCost));
}

void CheckSequence(const std::vector<int>& sequence, const ClientStats& client, const DataNode& node) {
    node.Require(!sequence.empty(), "is empty");
    for (const size_t attacks : {client.attackInfo_Melee.size(), client.attackInfo_Ranged.size()}) {
        const auto isAttack = [attacks](int index) { return index >= 0 && static_cast<size_t>(index) < attacks; };
        node.Require(attacks == 0 || std::ranges::all_of(sequence, isAttack), "names an attack that the kind lacks");
    }
    node.Require(sequence.size() == 1 || std::ranges::min(sequence) < std::ssize(sequence),
                 "has a smallest entry that is no position in it");
}

void CheckBehaviour(const ClientStats& client, const DataNode& node) {
    node["_attackSpeed"].Require(client._attackSpeed >= kShortestAttack,
                                 fmt::format("must be at least {} s", kShortestAttack));
    node["_extraRadius"].Require(client._extraRadius > 0, "must be positive");
    node.Require(client._speed >= 0 && (client._speed == 0) == (client._walkSpeed == 0), "must both run and walk");
    node["specialAbility"].Require(client.specialAbility != SpecialAbility::NONE, "must be an ability");
    node.Require(!client.attackInfo_Melee.empty() || !client.attackInfo_Ranged.empty(), "has no attack");
    node.Require(std::ranges::all_of(client.attackInfo_Ranged, [](const auto& shot) { return shot.speed > 0; }),
                 "has a shot without a speed");
    CheckSequence(client.attackSequence, client, node["attackSequence"]);
    if (const auto special = node.Find("attackSequence_SpecialAbility")) {
        CheckSequence(client.attackSequence_SpecialAbility, client, *special);
    }
}

void CheckAmounts(const ServerLevelStats& level, const ClientStats& client, const DataNode& node) {
    const size_t attacks = std::max(client.attackInfo_Melee.size(), client.attackInfo_Ranged.size());
    const bool hasDOT = std::ranges::any_of(client.attackInfo_Melee, &AttackInfo::hasDOT) ||
                        std::ranges::any_of(client.attackInfo_Ranged, &AttackInfo::hasDOT);
    node["_health"].Require(level._health > 0, "must be positive");
    node["damage"].Require(level.damage.size() == attacks && std::ranges::min(level.damage) > 0,
                           "must hold a positive amount for each attack");
    node.Require(level.DOTAmount.size() == (hasDOT ? attacks : 0),
                 "must hold a DOTAmount for each attack, if any of them deals damage over time");
    // A boost adds attacks a second to those of `_attackSpeed`, and the two together keep to the same most.
    const float most = 1 / kShortestAttack - 1 / client._attackSpeed;
    const std::pair<float, const char*> boosts[] = {
        {level.mobilityAttackSpeedAnimMultBoost, "mobilityAttackSpeedAnimMultBoost"},
        {level.frenzyAttackSpeedAnimMultBoost, "frenzyAttackSpeedAnimMultBoost"}};
    for (const auto& [boost, key] : boosts) {
        if (boost > most) {
            node[key].Fail(
                fmt::format("must be {:g} at most, so that with `_attackSpeed` the kind attacks {:g} times "
                            "a second at most",
                            most, 1 / kShortestAttack));
        }
    }
}

/// A troop that touches its target without being in range of it would push against it for ever.
void CheckReach(const TroopKind& attacker, const TroopKind& target) {
    const float targetRadius = target.stats.clientStats._extraRadius;
    const float range = std::hypot(attacker.stats.serverBaseStats._attackDist, targetRadius);
    if (range >= attacker.stats.clientStats._extraRadius + targetRadius + kLeastSlack) return;
    LoadFile(attacker.army)["serverBaseStats"].Fail(fmt::format("cannot reach a {}", EnumName(target.army)));
}

}  // namespace

const TroopKind& TroopRoster::operator[](Army army) const {
    return kinds.at(std::ranges::find(kinds, army, &TroopKind::army) - kinds.begin());
}

ArmyValues TroopRoster::Values(Army army, int level, int count) const {
    return {std::string(EnumName(army)), army, count, {level}, RarityOf(army), (*this)[army].cellType};
}

TroopKind LoadTroopKind(Army army, const DataNode& file) {
    TroopKind kind{.army = army, .rarity = RarityOf(army)};
    ReadFields(file, kind, {"armyCount", "firstLevel", "growth", "clientStats", "serverBaseStats"});
    kind.stats = {file["clientStats"].As<ClientStats>(), file["serverBaseStats"].As<ServerBaseStats>(),
                  ReadLevels(file)};

    ClientStats& client = kind.stats.clientStats;
    CheckCard(kind, file);
    CheckBehaviour(client, file["clientStats"]);
    CheckAmounts(kind.stats.serverLevelsStats.front(), client, file["firstLevel"]);
    // Every attack clip lasts one second, so this makes the shown hit speed the real one.
    client.attackSpeedMultiplier = 1 / client._attackSpeed;
    return kind;
}

std::string TroopArtName(Army army) {
    return fmt::format("troops/{}", EnumName(army));
}

TroopRoster LoadTroopRoster() {
    TroopRoster roster;
    for (const Army army : AllKinds()) roster.kinds.push_back(LoadTroopKind(army, LoadFile(army)));
    for (const TroopKind& attacker : roster.kinds) {
        for (const TroopKind& target : roster.kinds) CheckReach(attacker, target);
    }
    return roster;
}

}  // namespace muster
