/*
 * Tests how the army is kept and shown: the saved values of each kind, upgrades, camps, the grid's
 * growth, and the two sides and siege waves of a battle. A test writes its saves first and then
 * calls Open, which sets the field up from them; later changes go through the managers and are
 * read back from the saves or the objects in the scene. For battles the fixture itself takes the
 * place of the troop agents and the wave view, and records what it is told.
 */
#include "army/camp_label.h"
#include "army/field_fixture.h"
#include "army/troop_agents.h"
#include "engine/gui/label.h"
#include "engine/render/model_renderer.h"
#include "state/army_stats_manager.h"

namespace muster {
namespace {

using Saves = PlayerPrefs_Saves;
using testing::ElementsAre;

using ArmyManagerTest = FieldFixture;

TEST_F(ArmyManagerTest, SavedValuesAreCreatedRewrittenAndForgiven) {
    Saves::SaveArmyValues(Army::Archer, "4|10|True");
    Saves::SaveArmyValues(Army::Knight, "rubbish");
    Saves::SaveArmyValues(Army::Giant, "40|0|True");
    Open();
    // Neither of these kinds was saved, so the values come from the defaults: the Spear_Man starts
    // available with one card, and Cerberus starts locked with none.
    EXPECT_EQ(Saves::LoadArmyValues(Army::Spear_Man), "1|1|True");
    EXPECT_EQ(Saves::LoadArmyValues(Army::Cerberus), "1|0|False");
    // A saved level of 40 is brought down to the top level, 13.
    EXPECT_EQ(Kind(Army::Giant).level, 13);

    // Cards and levels are given as changes and added to what is saved, while availability
    // replaces it: "4|10|True" with -3 cards, 1 level and false becomes "5|7|False".
    Kinds().SaveArmyCards(Army::Archer, -3);
    Kinds().SaveArmyLevel(Army::Archer, 1);
    Kinds().SaveArmyAvailability(Army::Archer, false);
    EXPECT_EQ(Saves::LoadArmyValues(Army::Archer), "5|7|False");
    // Taking the availability away does not hide a camp that already stands.
    EXPECT_TRUE(Kind(Army::Archer).Camp->ActiveSelf());
    // The unreadable value counts as "1|1|True", so two more cards make three.
    Kinds().SaveArmyCards(Army::Knight, 2);
    EXPECT_EQ(Saves::LoadArmyValues(Army::Knight), "1|3|True");
}

TEST_F(ArmyManagerTest, UpgradesAreCountedBelowTheTopLevelOnly) {
    // The Archer has exactly the cards needed and counts although it is not available. The Knight
    // is one card short, and the Giant has cards to spare but no level left to rise to.
    const int needed = ArmyStats_Manager::GetCardsNeeded(Rarity::Common, 3);
    Saves::SaveArmyValues(Army::Archer, "3|" + std::to_string(needed) + "|False");
    Saves::SaveArmyValues(Army::Knight, "3|" + std::to_string(needed - 1) + "|True");
    Saves::SaveArmyValues(Army::Giant, "13|9999|True");
    Open();
    EXPECT_EQ(Kinds().GetArmyCardsCanBeUpgradedCount(), 1);
    EXPECT_TRUE(Kinds().GetArmyUpgraded());
}

TEST_F(ArmyManagerTest, AnUnlockedCampRisesWithItsLabelsAndGrowsWithItsLevel) {
    Open();
    ArmyInspector& dragon = Kind(Army::Dragon);
    const CampLabel& label = *dragon.Camp->worldCanvas;
    EXPECT_FALSE(dragon.Camp->ActiveSelf());
    Kinds().SaveArmyAvailability(Army::Dragon, true);
    EXPECT_TRUE(dragon.Camp->ActiveSelf());
    EXPECT_EQ(Kinds().CountRarityAvailableArmy(Rarity::Legendary), 1);
    EXPECT_EQ(label.count_Txt->text, "0/1");
    EXPECT_EQ(label.cost_Txt->color, content.redColor);
    // The Dragon has no building name of its own here: its camp shows the Giants model, which goes
    // from 1 to 3 as the level rises to 13.
    EXPECT_EQ(dragon.Camp->building->ModelName(), "camps/Giants_1");

    dragon.SetLevel(13);
    EXPECT_EQ(label.info_Txt->text, "Dragon - Lvl 13");
    EXPECT_EQ(dragon.Camp->building->ModelName(), "camps/Giants_3");

    // A setting that is not known works like "CountVisible": the cost is hidden and the count
    // takes its place.
    for (const char* setting : {"CountVisible", "Nonsense"}) {
        Kinds().SetTroopsCanvasVisibility(setting);
        EXPECT_FALSE(label.costHolder->ActiveSelf());
        EXPECT_EQ(label.countHolder->localPosition, Vec3(0, -65, 0));
    }
}

TEST_F(ArmyManagerTest, ASaveWithTroopsOffTheGridLoadsAndResets) {
    Open(".|0|0|Knight.|12|12|Giant.|1|1|Wizard");
    // The Giant's cell lies off the grid, yet its cost counts like the Knight's. The name Wizard
    // adds nothing.
    EXPECT_EQ(Kinds().currentArmy, roster[Army::Knight].armyCost + roster[Army::Giant].armyCost);
    Grid().ResetGrid(true);
    EXPECT_EQ(Kinds().currentArmy, 0);
}

TEST_F(ArmyManagerTest, ALevelUpRaisesOneLevelAndTheGridGrowsAroundTheArmy) {
    // Level 1 asks 20 experience and allows an army of 10; level 2 asks 30 and allows 15. From 55,
    // the first rise leaves 35 and the second leaves 5, which is too little for a third.
    levels = {{"1", 20, 10, {-3, -3}, {3, 3}}, {"2", 30, 15, {-4, -4}, {4, 4}}};
    Saves::SaveExp(55);
    Open(".|3|3|Knight");
    EXPECT_TRUE(playerLevel->SetExpBasedOnPlayerLevel());
    EXPECT_EQ(Saves::LoadPlayerLevel(), 2);
    EXPECT_EQ(Kinds().maxArmy, 15);
    // Cell -4, -4 exists only on the larger grid of level 2, so the drop shows that the grid has
    // grown.
    Drag(AtCamp(Army::Archer), AtCell(-4, -4));
    EXPECT_EQ(Saves::LoadGrid(), ".|3|3|Knight.|-4|-4|Archer");

    EXPECT_TRUE(playerLevel->SetExpBasedOnPlayerLevel()) << "levels beyond the table share its last row";
    EXPECT_FALSE(playerLevel->SetExpBasedOnPlayerLevel());
    EXPECT_EQ(Saves::LoadExp(), 5);
    EXPECT_EQ(playerLevel->GetMaxArmyBasedOnPlayerLevel(0), 10);
    // Each 1000 trophies make a tier, starting at 1: 3999 gives 3 + 1 = 4. Counts below zero stay
    // in tier 1, and 9000 is held to tier 5.
    for (const auto& [trophies, tier] : {std::pair{-5, 1}, {999, 1}, {1000, 2}, {3999, 4}, {9000, 5}}) {
        EXPECT_EQ(PlayerLevel_Manager::TierOfTrophies(trophies), static_cast<Tier>(tier));
    }
}

/// Stands in for the battle and its screen, and writes down what each troop was told.
class BattleArmiesTest : public FieldFixture, TroopAgents, WaveView {
protected:
    BattleArmiesTest() {
        // The level must be saved before Open reads it. The Giant gets no saved values and so
        // stands at level 1.
        Saves::SaveArmyValues(Army::Knight, "3|0|True");
        Open(".|1|1|Knight.|-2|-2|Giant.|3|1|Knight");
        Kinds().agents = this;
        Kinds().waveView = this;
        Kinds().spawnWavePosX = 24;
    }

    void AddAgent(TroopObject&) override {}
    void SetupStats(TroopObject&, const ArmyStats&, int level, bool isBot1) override {
        sides.push_back(isBot1 ? level : -level);
    }
    void GoToDestination(TroopObject& troop, Vec3 destination) override {
        // When it is sent off, a troop must already be active and stand at the gate, at x 24,
        // level with its destination, so that it walks straight in.
        EXPECT_TRUE(troop.ActiveSelf());
        EXPECT_EQ(troop.Position(), Vec3(24, 0, destination.z));
        // What is kept is the cells that the troop will cover, which depend on the size of its
        // kind, and not just the point it walks to.
        sent.push_back(FootprintAt(destination, troop.kind.cellType));
    }
    void SetArmyInfoContentGame(const std::vector<ArmyValues>& army) override { strip = army; }
    void OpenGamePanel() override {}

    std::vector<int> sides;  ///< Each troop's level, negative for the enemy.
    std::vector<CellRect> sent;
    std::vector<ArmyValues> strip;
};

TEST_F(BattleArmiesTest, TheSidesFaceEachOtherAtTheirLevels) {
    const std::string summary = Kinds().ReturnGridArmyValuesInString();
    // Troops of a kind are merged into name, level and count, in the order in which the kinds
    // first appear on the grid.
    EXPECT_EQ(summary, "Knight:3:2|Giant:1:1|");
    EXPECT_EQ(Kinds().ConvertGridArmyValuesFromString(summary)->at(1), roster.Values(Army::Giant, 1, 1));
    // One unreadable number makes the whole text fail, and no partial army comes back.
    EXPECT_FALSE(Kinds().ConvertGridArmyValuesFromString("Knight:x:2|"));

    const std::string enemy = ".|2|3|Cannon.|4|3|Archer";
    const CellRect corners = Grid().SetGridCorners(enemy);
    EXPECT_EQ(corners, (CellRect{{0, 0}, {4, 4}}));
    const int power = Kinds().currentArmy;
    // Both sides are laid out twice, as when a player inspects a battle again. The levels are
    // cleared each time, so they show the second round alone, and the army's power must not have
    // grown.
    for (int inspection = 0; inspection < 2; ++inspection) {
        sides.clear();
        Grid().SetGridFinalPlayer(Saves::LoadGrid(), Grid().Corners(), true);
        Grid().SetGridFinalEnemy(enemy, {roster.Values(Army::Cannon, 7, 1)}, corners, true);
    }
    // The player's troops come first, in grid order. The enemy Archer is not among the values
    // passed in, so it falls back to level 1.
    EXPECT_THAT(sides, ElementsAre(3, 1, 3, -7, -1));
    EXPECT_EQ(Kinds().currentArmy, power);
    Kinds().SetArmyParent(nullptr);
    const float gap = content.offsetCenter;
    // The player's side is moved toward lower x by the gap and the enemy's toward higher x, where
    // its troops are turned to face back.
    EXPECT_LT(glm::distance(Kinds().ArmyPlayer[0]->Position(), Vec3(1 - 3 - gap, 0, 1)), 0.001f);
    EXPECT_LT(glm::distance(Kinds().ArmyEnemy[0]->Position(), Vec3(2.5f + gap - 2.5f, 0, -3.5f)), 0.001f);
    EXPECT_LT(Kinds().ArmyEnemy[0]->Forward().x, -0.99f);
    EXPECT_EQ(Kinds().ArmyEnemy[0]->model->sideColor, content.redArmy);

    // The camp is lit with shadows on and the battlefield is not, so only a battle troop keeps its blob.
    ASSERT_EQ(std::ranges::distance(Grid().gridCamp_Parent->troops->Children()), 3);
    for (const GameObject& figure : Grid().gridCamp_Parent->troops->Children())
        EXPECT_FALSE(dynamic_cast<const TroopObject&>(figure).shadow->ActiveSelf());
    for (const auto& troop : Kinds().ArmyPlayer) EXPECT_TRUE(troop->shadow->ActiveSelf());
}

TEST_F(BattleArmiesTest, AWaveLeavesTheGateOneByOneForCellsOfItsOwn) {
    std::vector<ArmyValues> wave{roster.Values(Army::Dragon, 4, 1), roster.Values(Army::Knight, 2, 1)};
    // Eight more Knights at level 3 make ten troops in all, with Knights of two different levels.
    wave.insert(wave.end(), 8, roster.Values(Army::Knight, 3, 1));
    Kinds().SetSiegeArmyWave(wave);
    // The first troop leaves at once, without a wait.
    EXPECT_EQ(sent.size(), 1u);
    ASSERT_EQ(strip.size(), 2u);
    // The strip merges troops by kind, 1 + 8 Knights, and shows the level of the first one met,
    // which is 2 and not 3.
    EXPECT_EQ(strip[1].armyCount, 9);
    EXPECT_THAT(strip[1].ArmyLevel, ElementsAre(2));
    Wait(0.45f);
    // Four more have left after 0.45 seconds, which fits a pace of one each tenth of a second.
    EXPECT_EQ(sent.size(), 5u);
    Wait(1);

    const int left = static_cast<int>(content.offsetCenter);
    const CellRect square{{left, -3}, {left + 5, 2}};
    std::set<std::pair<int, int>> taken;
    for (const CellRect& footprint : sent) {
        EXPECT_TRUE(square.Contains(footprint));
        // The set keeps a shared cell only once, so two troops that overlapped would bring the
        // count below 25.
        for (const auto [x, z] : footprint.Cells()) taken.emplace(x, z);
    }
    EXPECT_EQ(taken.size(), 25u);

    Kinds().ResetArmyEnemy();
    Kinds().SetSiegeArmyWave(wave);
    // The wave is called off right after it starts, when only its first troop is out: 10 + 1 = 11.
    Kinds().ResetArmyEnemy();
    Wait(2);
    EXPECT_EQ(sent.size(), 11u) << "a wave that was called off releases no more troops";
    Kinds().DeadArmyCountBasedOnRarity(Army::Dragon);
    // Both waves count in full, 9 Knights each, although the second was called off. Totals are
    // therefore taken when a wave is set, and clearing the enemy does not take them back.
    EXPECT_EQ(Kinds().GetTotal(Rarity::Common), 18);
    EXPECT_EQ(Kinds().GetDead(Rarity::Legendary), 1);
    EXPECT_EQ(Kinds().GetDead(Rarity::Common), 0);
}

}  // namespace
}  // namespace muster
