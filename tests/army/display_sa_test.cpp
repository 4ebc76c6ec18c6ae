/*
 * Builds small stat tables by hand and checks the lines of text that DescribeAbility makes from
 * them: the value at a level, the gain to the next level, and which lines appear at all. Texts
 * flattens a description to plain strings, so a test can compare it whole. The last test sends the
 * game's own roster through the same call at the top level.
 */
#include <gmock/gmock.h>

#include "army/display_sa_manager.h"
#include "state/troop_kind.h"

namespace muster {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A kind whose first level is `first` and whose other levels are all `rest`.
ArmyStats Kind(SpecialAbility ability, const ServerLevelStats& first, const ServerLevelStats& rest) {
    // The parentheses ask for kMaxTroopLevel copies of `rest`. Level 1 is then index 0,
    // overwritten with `first` below.
    ArmyStats stats{.serverLevelsStats = std::vector(kMaxTroopLevel, rest)};
    stats.clientStats.specialAbility = ability;
    stats.serverLevelsStats[0] = first;
    return stats;
}

std::vector<std::string> Texts(const ArmyStats& stats, int level = 1) {
    // value() demands a description, so a kind without an ability can't be passed here; the NONE
    // case calls DescribeAbility directly.
    const DisplaySA display = DescribeAbility(stats, level).value();
    std::vector<std::string> texts;
    // The gain brings its own leading space and colour tags. Without a gain it is empty and the
    // bare value is left.
    for (const DisplaySAVar& line : display.variables) texts.push_back(line.variableValue + line.increaseVariableValue);
    return texts;
}

TEST(AbilityDisplay, TruncatesValuesAndGains) {
    // As floats, 0.2f - 0.15f falls just short of 0.05, so the truncated gain is 4% where rounding
    // would give 5%.
    EXPECT_THAT(
        Texts(Kind(SpecialAbility::DAMAGE_REDUCE, {.damageReducePercent = 0.15f}, {.damageReducePercent = 0.2f})),
        ElementsAre("15% <#54F341>+4%</color>"));
    // A rise of 0.004 truncates to 0 but still gets its gain tag. The other two lines have equal
    // stats at both levels and so get no tag.
    EXPECT_THAT(Texts(Kind(SpecialAbility::FRENZY, {.frenzyDamageBoost = 7, .frenzySpeedBoost = 0.15f},
                           {.frenzyDamageBoost = 7.004f, .frenzySpeedBoost = 0.15f})),
                ElementsAre("+7 <#54F341>+0</color>", "+1", "0%"));
    EXPECT_FALSE(DescribeAbility(Kind(SpecialAbility::NONE, {}, {}), 1));
}

TEST(AbilityDisplay, ASpecialAttackShowsItsDamageAndWhatItLeavesBehind) {
    // Only the third damage differs from the rest, and it is the one shown: 9, with 3 to go to 12.
    // The lingering 4 comes from index 1, the shot marked hasDOT.
    ArmyStats stats = Kind(SpecialAbility::ATTACK_LOGIC, {.damage = {10, 10, 9}, .DOTAmount = {0, 4, 0}},
                           {.damage = {12, 12, 12}, .DOTAmount = {0, 6, 0}});
    stats.clientStats.attackInfo_Ranged.resize(3);
    stats.clientStats.attackInfo_Ranged[1].hasDOT = true;
    stats.clientStats.attackInfo_Ranged[1].DOTSeconds = 3;
    EXPECT_THAT(Texts(stats), ElementsAre("9 <#54F341>+3</color>", "4 <#54F341>+2</color>", "3 sec"));

    // At level 2 the damages are 12, 12, 12. The table still holds a DOTAmount of 6, so the list
    // is empty only if the ranged shots are skipped.
    stats.clientStats.attackInfo_Melee.resize(1);
    EXPECT_THAT(Texts(stats, 2), IsEmpty()) << "equal damages make no line, and a melee kind's shots are not read";
}

TEST(AbilityDisplay, EveryKindHasTitledLinesAndNoGainAtTheTop) {
    const TroopRoster roster = LoadTroopRoster();
    for (const TroopKind& kind : roster.kinds) {
        // No level follows this one, so a gain has nothing to compare with. value() also requires
        // each kind in the roster to have an ability to describe.
        const DisplaySA display = DescribeAbility(kind.stats, kMaxTroopLevel).value();
        for (const DisplaySAVar& line : display.variables) {
            EXPECT_TRUE(DisplaySA_Manager::GetDisplaySAVarInfo(line.variableID)) << kind.name;
            EXPECT_EQ(line.increaseVariableValue, "") << kind.name;
        }
    }
}

}  // namespace
}  // namespace muster
