/*
 * Drives the upgrade screen and the collection through their cards, sort orders, upgrades and ways
 * back. OpenUpgradeScreen launches the camp and opens the screen directly, so a test must play its
 * presets first. Most checks read labels and saves by script, while the order of the grid is read
 * from the cards' positions. Numbers are pushed to their limits at the end to see that each sheet
 * still fits.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/enum_names.h"
#include "support/game_fixture.h"
#include "ui/troops/collection_gui.h"
#include "ui/troops/upgrade_gui.h"
#include "ui/troops/upgrade_panel.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

class TroopPanels : public GameFixture {
protected:
    /// The camp hides its button for this screen.
    void OpenUpgradeScreen() {
        LaunchToCamp();
        Scene().ui_Manager->upgrade->OpenUpgrade();
    }

    void TapCard(Army army) { Play("tap " + Gui().UpgradeRects.at(army)->id); }
    Upgrade_Gui& Gui() { return *Scene().ui_Manager->upgrade_Gui; }

    // Finds which card lies on each of the first five slots. The positions are compared exactly,
    // so a card that is still moving is missed and its place keeps the zero value of Army.
    std::vector<Army> FirstRow() {
        std::vector<Army> row(5);
        for (const Army army : AllKinds()) {
            for (int place = 0; place < 5; ++place) {
                if (Gui().UpgradeRects[army]->localPosition == Gui().GridSlot(place)) row[place] = army;
            }
        }
        return row;
    }
};

TEST_F(TroopPanels, TheGridKeepsItsOrderAndLockedKindsComeLast) {
    using enum Army;
    Play("preset OrderBy Level\n preset ArmyValues_Spear_Man 4|0|True\n preset ArmyValues_Dragon 9|0|False");
    OpenUpgradeScreen();
    // Spear_Man leads with level 4. Dragon has level 9 but is locked, so it falls behind the
    // unlocked kinds and out of the row.
    EXPECT_THAT(FirstRow(), testing::ElementsAre(Spear_Man, Archer, Knight, Musketeer, Cannon));

    // One tap moves to the next order, starting from Level, so these entries must stay in the
    // order in which the button cycles.
    const std::tuple<const char*, const char*, std::vector<Army>> orders[] = {
        {"Rarity", "Sort By Rarity", {Archer, Knight, Musketeer, Spear_Man, Cannon}},
        {"RarityDescending", "Sort By Rarity Descending", {Cannon, Archer, Knight, Musketeer, Spear_Man}},
        {"Cost", "Sort By Cost", {Archer, Spear_Man, Knight, Musketeer, Cannon}},
    };
    for (const auto& [saved, title, row] : orders) {
        // The wait lets the cards reach their new slots before FirstRow reads them.
        EXPECT_EQ(Play("tap upgrade_Gui.orderBy\n wait 0.6\n text upgrade_Gui.orderBy"), title);
        EXPECT_EQ(Play("saved OrderBy"), saved);
        EXPECT_EQ(FirstRow(), row) << saved;
    }
}

TEST_F(TroopPanels, AnUpgradeOnTheCardShowsWhatChangedAndUnlocksTheAbility) {
    // Level 5 with 41 cards pays for one upgrade of 40. The card left over shows as 1/80, too few
    // for the second tap below.
    Play("preset ArmyValues_Knight 5|41|True\n preset Gold 400\n preset PlayerLevel 5");
    OpenUpgradeScreen();
    TapCard(Army::Knight);
    // At level 5 the ability is still locked; the upgrade to level 6 opens it.
    EXPECT_TRUE(Gui().lockedPanel->IsShown());
    EXPECT_FALSE(Gui().abillityInfo_Btn->interactable);

    Play(R"(tap upgrade_Gui.upgradeCard_Btn
            wait 0.3
            expect state == "LevelUpCard"
            expect text upgrade_Gui.infoLevelUp_Txt == "Lvl 6"
            expect text upgrade_Gui.expGainedLevelUpCard_Txt has "+25"
            expect audit == [])");
    // The marker appears beside a value that the level raised, as health here, and stays hidden
    // where nothing changed, as for range.
    EXPECT_TRUE(Gui().levelUpStats->health->changeMarker->ActiveSelf());
    EXPECT_FALSE(Gui().levelUpStats->range->changeMarker->ActiveSelf());

    Play(R"(back
            events
            tap upgrade_Gui.upgradeCard_Btn
            expect events sounds == ["menu_fail"]
            tap upgrade_Gui.abillityInfo_Btn
            expect text upgrade_Gui.abillityInfo_Txt == "Health Boost"
            back
            expect state == "Upgrade_Gui"
            expect text upgrade_Gui.UpgradeRects[Knight].progress.label == "1/80")");
}

TEST_F(TroopPanels, TheTopLevelTakesNothing) {
    // Cards and gold are plentiful, so the level alone can stop the upgrade. The tap is silent,
    // unlike one with too few cards, which sounds menu_fail.
    Play("preset ArmyValues_Archer 13|5000|True\n preset Gold 999999");
    OpenUpgradeScreen();
    TapCard(Army::Archer);
    Play(R"(expect text upgrade_Gui.upgradeCard_Btn == "Max Lvl"
            events
            tap upgrade_Gui.upgradeCard_Btn
            expect events sounds == []
            expect saved Gold == 999999
            expect saved ArmyValues_Archer == "13|5000|True")");
}

TEST_F(TroopPanels, ALockedKindOpensInTheCollectionAndEveryWayLeadsBack) {
    OpenUpgradeScreen();
    TapCard(Army::Hero_Archer);
    const auto& cards = Scene().ui_Manager->collection_Gui->CollectionRects;
    // The result is used without a check, so the collection must hold a card for this kind.
    const CollectionCard* card = *std::ranges::find(cards, Army::Hero_Archer, &CollectionCard::army);
    EXPECT_EQ(Play("wait 1\n text " + card->id + ".unlockInfo.unlockTitle"), "Unlock At Spin!");
    Play(R"(expect text collection_Gui.getCards_Btn == null
            tap collection_Gui.gems_Btn
            back
            expect state == "Collection_Gui"
            back
            expect text upgrade_Gui.orderBy == "Sort By Rarity"
            back
            expect state == "Camp_Gui")");
    EXPECT_FALSE(Gui().upgradeSetUp->ActiveSelf()) << "the stage's camera would hide the camp";
}

TEST_F(TroopPanels, EveryKindFitsItsSheetWithItsLargestNumbers) {
    // Level 12 is one below the top, where a sheet still has an upgrade to show along with the
    // largest card count.
    for (const Army army : AllKinds()) Play(fmt::format("preset ArmyValues_{} 12|99999|True", EnumName(army)));
    Play("preset LevelsCompleted 4");
    LaunchToCamp();
    Play("tap camp_Gui.collection_Btn");
    const Collection_Gui& collection = *Scene().ui_Manager->collection_Gui;
    // The sheet opens at the last kind, so the loop walks backwards. It makes one tap fewer than
    // there are kinds and must end where previous is disabled.
    EXPECT_FALSE(collection.next_Btn->interactable);
    for (int shown = 0; shown < kKindCount; ++shown) {
        EXPECT_EQ(Play("audit"), Json::array()) << collection.name_Txt->text;
        if (shown + 1 < kKindCount) Play("tap collection_Gui.previous_Btn");
    }
    EXPECT_FALSE(collection.previous_Btn->interactable);
}

}  // namespace
}  // namespace muster
