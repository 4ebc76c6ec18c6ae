/*
 * Writes the lines that describe a troop's special ability: each value at the present level and
 * what the next level adds. DescribeAbility picks the two levels, AbilityLines chooses the stats
 * that belong to the ability, and Line turns each pair of numbers into text. DisplaySA_Manager
 * feeds in the kind and its level, and supplies the caption and icon names to go with the lines.
 */
#include "army/display_sa_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "army/army_manager.h"
#include "engine/core/enum_names.h"

namespace muster {
namespace {

using enum DisplaySAVarID;
using Level = ServerLevelStats;
using Lines = std::vector<DisplaySAVar>;

/// How a number is written.
struct Form {
    // Stands before the present value only; the gain gets its sign from GainText.
    const char* prefix;
    // Applied before the number is cut to a whole one, so a share of 0.25 can show as 25%.
    float factor;
    const char* suffix;
};

constexpr Form kPlain{"", 1, ""};
constexpr Form kSigned{"+", 1, ""};
constexpr Form kPercent{"", 100, "%"};
constexpr Form kTenfold{"+", 10, ""};

// Takes the gain from the unrounded numbers, then cuts value and gain toward zero. As a
// percentage, 0.25 rising to 0.5 reads "25%" with a gain of "+25%". No change leaves the gain text
// empty.
DisplaySAVar Line(DisplaySAVarID id, Form form, float current, float next) {
    const auto digits = [&](float number) { return fmt::format("{}{}", static_cast<int>(number), form.suffix); };
    const float gain = (next - current) * form.factor;
    return {id, form.prefix + digits(current * form.factor), gain == 0 ? "" : GainText(digits(gain))};
}

// A template because ranged and melee attacks are listed separately; each type must offer hasDOT
// and DOTSeconds. Only the first attack with lasting damage is described, and without one no line
// is added.
template <class Attack>
void AddDamageOverTime(Lines& lines, const std::vector<Attack>& attacks, const Level& cur, const Level& next) {
    const auto attack = std::ranges::find_if(attacks, &Attack::hasDOT);
    if (attack == attacks.end()) return;
    // DOTAmount runs parallel to the attacks, so the attack's place in its list also picks its
    // amount.
    const auto index = attack - attacks.begin();
    lines.push_back(Line(DOT_DAMAGE, kPlain, cur.DOTAmount.at(index), next.DOTAmount.at(index)));
    // The duration belongs to the attack and not to a level, so it has no gain.
    lines.push_back({DOT_SECONDS, fmt::format("{} sec", attack->DOTSeconds), ""});
}

/// The ability is an attack of its own: the first that differs from the usual one, and what it leaves behind.
Lines SpecialAttackLines(const ClientStats& client, const Level& cur, const Level& next) {
    Lines lines;
    // The first entry counts as the usual damage. For 10, 10, 25 this finds 25, and its index 2
    // picks the matching entry of the next level. If all are equal, no damage line is written.
    const auto special = std::ranges::find_if(cur.damage, [&](float damage) { return damage != cur.damage[0]; });
    if (special != cur.damage.end()) {
        lines.push_back(Line(DAMAGE, kPlain, *special, next.damage.at(special - cur.damage.begin())));
    }
    // Melee attacks take precedence; the ranged ones are used only when there are none.
    if (client.attackInfo_Melee.empty()) {
        AddDamageOverTime(lines, client.attackInfo_Ranged, cur, next);
    } else {
        AddDamageOverTime(lines, client.attackInfo_Melee, cur, next);
    }
    return lines;
}

std::optional<Lines> AbilityLines(const ClientStats& client, const Level& cur, const Level& next) {
    // Takes a pointer to a member, so that the same stat is read from both levels and the two
    // cannot be mixed up.
    const auto line = [&](DisplaySAVarID id, Form form, auto field) { return Line(id, form, cur.*field, next.*field); };
    switch (client.specialAbility) {
        case SpecialAbility::DAMAGE_INCREASE:
            return Lines{line(DAMAGE_BOOST, kSigned, &Level::damageIncreaseAmount),
                         line(DAMAGE_INCR_MAX, kPlain, &Level::maxDamageIncreaseAmount)};
        case SpecialAbility::DAMAGE_REFLECT:
            return Lines{line(DAMAGE_REFLECT_PERCENT, kPercent, &Level::damageReflectPercent)};
        case SpecialAbility::FIRST_BOOST_ATTACK_MOVEMENT:
            return Lines{line(DAMAGE_BOOST, kSigned, &Level::firstDamageBoost),
                         line(SPEED_BOOST, kTenfold, &Level::firstSpeedBoost)};
        case SpecialAbility::LIFE_STEAL: return Lines{line(LIFE_STEAL_PERCENT, kPercent, &Level::lifeStealPercent)};
        // This list can come back empty, which is not the same as no result: the ability is known
        // but has nothing to show.
        case SpecialAbility::ATTACK_LOGIC: return SpecialAttackLines(client, cur, next);
        case SpecialAbility::DAMAGE_BLOCK:
            return Lines{line(DAMAGE_BLOCK_COUNTER, kPlain, &Level::damagesBlockCounter)};
        case SpecialAbility::DAMAGE_REDUCE:
            return Lines{line(DAMAGE_REDUCE_PERCENT, kPercent, &Level::damageReducePercent)};
        case SpecialAbility::MOBILITY:
            return Lines{line(SPEED_BOOST, kTenfold, &Level::mobilitySpeedBoost),
                         line(ATTACK_SPEED_BOOST_PERCENT, kPercent, &Level::mobilityAttackSpeedAnimMultBoost)};
        case SpecialAbility::FRENZY:
            return Lines{line(DAMAGE_BOOST, kSigned, &Level::frenzyDamageBoost),
                         line(SPEED_BOOST, kTenfold, &Level::frenzySpeedBoost),
                         line(ATTACK_SPEED_BOOST_PERCENT, kPercent, &Level::frenzyAttackSpeedAnimMultBoost)};
        case SpecialAbility::COUNTER_TROOP:
            return Lines{line(DAMAGE_BOOST, kSigned, &Level::counterTroopDamageBoost),
                         line(DAMAGE_REDUCE_PERCENT, kPercent, &Level::counterTroopDamageReducePerc)};
        case SpecialAbility::COUNTER_HEALTH:
            return Lines{line(DAMAGE_HEALTH_PERCENT, kPercent, &Level::counterHealthDamagePerc)};
        case SpecialAbility::HEALTH_INCREASE: return Lines{line(HEALTH_AMOUNT, kSigned, &Level::healthIncrease)};
        // Any other ability has no description, and DescribeAbility passes that on to its caller.
        default: return std::nullopt;
    }
}

}  // namespace

std::string GainText(std::string_view gain) {
    // A negative number already brings its minus sign, so only the others get a plus: "3" becomes
    // "+3" and "-3" stays. The leading space parts the gain from the value it follows.
    return fmt::format(" <#54F341>{}{}</color>", gain.starts_with('-') ? "" : "+", gain);
}

std::optional<DisplaySA> DescribeAbility(const ArmyStats& stats, int level) {
    // Levels count from 1 and the list from 0, so level 1 reads index 0 here and index 1 as the
    // next. A level above the maximum is read as the maximum.
    const Level& cur = stats.serverLevelsStats.at(std::min(level, kMaxTroopLevel) - 1);
    // At the maximum the level is compared with itself, so each gain is zero and none is written.
    const Level& next = level < kMaxTroopLevel ? stats.serverLevelsStats.at(level) : cur;
    if (auto lines = AbilityLines(stats.clientStats, cur, next)) return DisplaySA{std::move(*lines)};
    return std::nullopt;
}

// Describes the kind at the level the army manager holds for it.
std::optional<DisplaySA> DisplaySA_Manager::GetDisplaySABasedOnID(Army army) const {
    return DescribeAbility(army_Manager.roster[army].stats, army_Manager.GetArmyLevel(army));
}

std::optional<DisplaySAVarInfo> DisplaySA_Manager::GetDisplaySAVarInfo(DisplaySAVarID id) {
    // Built on the first call and kept for later ones; callers receive copies. An id that is not
    // in the table gives no result.
    static const std::map<DisplaySAVarID, DisplaySAVarInfo> infos{
        {DAMAGE_BOOST, {"effect_damage_boost", "Damage"}},
        {DAMAGE_REDUCE_PERCENT, {"effect_damage_reduce_percent", "Resisted"}},
        {DAMAGE, {"effect_damage", "Damage"}},
        {DOT_DAMAGE, {"effect_dot_damage", "Each Second"}},
        {DOT_SECONDS, {"effect_dot_seconds", "Duration"}},
        {DAMAGE_INCR_AMOUNT, {"effect_damage_incr_amount", "Boost per Hit"}},
        {DAMAGE_INCR_MAX, {"effect_damage_incr_max", "Max Boost"}},
        {DAMAGE_REFLECT_PERCENT, {"effect_damage_reflect_percent", "Reflected"}},
        {SPEED_BOOST, {"effect_speed_boost", "Speed"}},
        {DAMAGE_BLOCK_COUNTER, {"effect_damage_block_counter", "Hits Blocked"}},
        {ATTACK_SPEED_BOOST_PERCENT, {"effect_attack_speed_boost_percent", "Hit Speed"}},
        {DAMAGE_HEALTH_PERCENT, {"effect_damage_health_percent", "Foe's Health"}},
        {HEALTH_AMOUNT, {"effect_health_amount", "Extra Health"}},
        {LIFE_STEAL_PERCENT, {"effect_life_steal_percent", "Life Stolen"}},
    };
    const auto found = infos.find(id);
    return found == infos.end() ? std::nullopt : std::optional(found->second);
}

std::string DisplaySA_Manager::GetDisplaySASprite(AbillityDisplay ability) {
    // No ability means no sprite name, so the caller gets an empty text.
    return ability == AbillityDisplay::None ? "" : fmt::format("ability_{}", EnumName(ability));
}

}  // namespace muster
