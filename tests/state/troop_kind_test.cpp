/*
 * Checks the troop data from the files up to the numbers on display. The roster is loaded from the
 * game's real data files, so an edit to those can fail these tests as well as a change of code.
 * The other tests use the roster through ArmyStats_Manager, or build small level tables by hand
 * where the arithmetic must be plain.
 */
#include "state/troop_kind.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "state/army_stats_manager.h"

namespace muster {
namespace {

TEST(TroopRoster, UsesEveryFootprintAbilityIconAndProjectile) {
    std::set<CellType> footprints;
    std::set<SpecialAbility> abilities;
    std::set<AbillityDisplay> icons;
    std::set<ProjectileType> projectiles;
    // The sets drop repeats, so each count is the number of distinct values in use. Removing the
    // last troop that uses a value lowers its count.
    for (const TroopKind& kind : LoadTroopRoster().kinds) {
        footprints.insert(kind.cellType);
        abilities.insert(kind.stats.clientStats.specialAbility);
        icons.insert(kind.abillityDisplay);
        for (const auto& shot : kind.stats.clientStats.attackInfo_Ranged) projectiles.insert(shot.projectileType);
    }
    EXPECT_EQ(footprints.size(), 5u);
    EXPECT_EQ(abilities.size(), 12u);
    EXPECT_EQ(icons.size(), 19u);
    EXPECT_EQ(projectiles.size(), 10u);
}

TEST(TroopRoster, RefusesAKindOutsideTheDataModelAndNamesTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"armyCount": [1, 2, 3]})", "armyCount"},
        {R"({"clientStats": {"attackSequence": [2]}})", "attackSequence"},
        {R"({"clientStats": {"attackSequence": []}})", "attackSequence"},
        {R"({"clientStats": {"attackSequence_SpecialAbility": [0, -1]}})", "attackSequence_SpecialAbility"},
        {R"({"clientStats": {"specialAbility": "NONE"}})", "specialAbility"},
        {R"({"firstLevel": {"damage": [10]}})", "damage"},
        {R"({"firstLevel": {"DOTAmount": null}})", "DOTAmount"},
    };
    for (const auto& [patch, field] : cases) {
        nlohmann::ordered_json file = DataNode::Load(DataPath("troops/Archer.json")).Json();
        // Merging replaces an array as a whole and removes a member whose patch is null, so the
        // last case tests a missing DOTAmount. The rest of the Archer file stays valid, which
        // leaves the patched field as the one cause of the error.
        file.merge_patch(nlohmann::ordered_json::parse(patch));
        EXPECT_THAT([&] { LoadTroopKind(Army::Archer, DataNode::Parse(file.dump(), "Archer.json")); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(field)));
    }
}

TEST(ArmyStatsManager, FindsKindsByExactNameAndLooksUpUpgrades) {
    const TroopRoster roster = LoadTroopRoster();
    const ArmyStats_Manager manager(roster);
    // Comparing addresses shows that the manager hands out the roster's own stats, not copies, so
    // the roster must outlive it.
    EXPECT_EQ(manager.GetArmyStats("Bomber_Man"), &roster[Army::Bomber_Man].stats);
    EXPECT_EQ(manager.GetArmyStats("None"), nullptr);
    EXPECT_EQ(manager.GetArmyStats("archer"), nullptr);
    EXPECT_EQ(manager.GetCardsNeeded(Rarity::Legendary, 2), 3);
    EXPECT_EQ(manager.GetGoldNeeded(Rarity::Common, 11), 50000);
    EXPECT_EQ(manager.GetGoldNeeded(Rarity::None, 11), 0);
    EXPECT_EQ(manager.GetExpPerLevel(13), 1600);
}

TEST(ArmyStatsManager, GrowsAmountsButNotSharesOrCopyLimits) {
    // The later levels are filled from the first, growing by 30% a level: health goes 100, 130,
    // 169, and damage 10, 13, 17 after rounding. The life steal share is carried over as it is,
    // and the 7 is the third level's own armyCount.
    std::vector<ServerLevelStats> levels{{._health = 100, .damage = {10}, .lifeStealPercent = 0.5f}, {}, {7}};
    ArmyStats_Manager::SetServerLevelsStats(levels);
    EXPECT_EQ(levels[1]._health, 130);
    EXPECT_EQ(levels[2]._health, 169);
    EXPECT_THAT(levels[2].damage, testing::ElementsAre(17));
    EXPECT_EQ(levels[2].lifeStealPercent, 0.5f);
    EXPECT_EQ(levels[2].armyCount, 7);
}

TEST(ArmyStats, ShowsAnAbilityOnlyFromTheSixthLevel) {
    const ServerLevelStats level{.damage = {10, 30}, .mobilitySpeedBoost = 1, .mobilityAttackSpeedAnimMultBoost = 0.5f};
    const ArmyStats stats{.clientStats = {._attackSpeed = 2,
                                          .attackSpeedMultiplier = 0.5f,
                                          .attackSequence = {0},
                                          .specialAbility = SpecialAbility::MOBILITY,
                                          .attackSequence_SpecialAbility = {1, 0}},
                          .serverLevelsStats = std::vector(6, level)};
    // Levels are indexed from 0, so 4 is the fifth and 5 the sixth. There the speed boost of 1
    // lifts movement from 2 to 3, and attacks follow the ability's own sequence.
    EXPECT_EQ(stats.GetMovementSpeed_Display(4), 2);
    EXPECT_EQ(stats.GetDPS_Display(4), 5);
    EXPECT_EQ(stats.GetMovementSpeed_Display(5), 3);
    EXPECT_EQ(stats.GetAttackSpeed_Display(5), 1);
    EXPECT_EQ(stats.GetDPS_Display(5), 30);
}

}  // namespace
}  // namespace muster
