/*
 * Moves the tutorial on from what the player has achieved, and gives the pointing hints their
 * targets. In each late frame it runs the steps that have come due, reports when the first camps
 * are used up, and finally switches itself off. The `WayTo` methods build their lists afresh from
 * the present army, cards and buttons. The order in a list matters, because a hint stands beside
 * the first target that can be pressed.
 */
#include "ui/tutorial/tutorial_hints.h"

#include <algorithm>

#include "army/army_manager.h"
#include "army/drag_troop_manager.h"
#include "progression/troop_upgrade.h"
#include "progression/tutorial_manager.h"
#include "state/player_prefs_saves.h"
#include "ui/camp/camp_gui.h"
#include "ui/extras/extras_gui.h"
#include "ui/levels/levels_gui.h"
#include "ui/shop/shop_gui.h"
#include "ui/troops/collection_gui.h"
#include "ui/troops/collection_panel.h"
#include "ui/tutorial/pointing_hint.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

/// The steps, by the event that each waits for.
enum Step {
    // These numbers are compared with `CurrentStep`, so they must agree with the tutorial's own
    // count; 3 has no event here. Their order counts too, since `IsDue` passes everything up to
    // `BattleOver`, which is 8, once a level is completed.
    CampSelected = 1,
    TroopPlaced = 2,
    ArmyReady = 4,
    LevelsOpened,
    LevelInspected,
    BattleStarted,
    BattleOver,
    StoneChestSeen,
    TroopUpgraded,
};

bool CanUpgrade(const Army_Manager& army_Manager, Army army) {
    const UpgradeProgress progress = UpgradeProgress::Of(army_Manager, army);
    return army_Manager.GetValuesBasedOnID(army).isAvailable && progress.IsReady() &&
           PlayerPrefs_Saves::LoadGold() >= progress.GoldNeeded();
}

}  // namespace

TutorialHints::TutorialHints(Ui_Manager& ui, TutorialManager& tutorial)
    : PanelFamily(ui, SetUpStep::Tutorial), tutorial(tutorial) {
    // The layout reaches into the camp's holder, so that must be filled before this family is
    // made.
    LayOut();
}

void TutorialHints::Init() {
    const CampObject& firstCamp = *ui.army_Manager->GetValuesBasedOnID(Army::Spear_Man).Camp;
    tutorial.selectCamp_gameObject->SetPosition(firstCamp.Position());
    // The tutorial moves the hint for each new camp; this offset keeps the mark where the hand lets go.
    tutorial.dragTroop_gameObject->localPosition = {-1, 0, 2};
    tutorial.tutorialTrans->SetPosition({0, 0, -3});
}

void TutorialHints::LateUpdate() {
    // Several steps can pass in one frame, as after a restart with a level completed. The loop
    // relies on `RunCurrentStep` to move the step on.
    while (tutorial.IsTutorial() && IsDue(tutorial.CurrentStep())) {
        // This comes first because the check needs the step as it was before `RunCurrentStep`.
        if (tutorial.CurrentStep() == TroopPlaced) tutorial.ShowPowerCost();
        tutorial.RunCurrentStep();
    }
    if (tutorial.CurrentStep() == ArmyReady) FollowSpentCamps();
    campHints->alpha = ui.GetWhichGuiIsOpen() == WhichGuiIsOpen::Camp_Gui ? 1 : 0;
    // While the notice of the power cost is still active the updates must go on, or it would no
    // longer vanish outside the camp.
    if (!tutorial.IsTutorial() && !tutorial.powerCost->ActiveSelf()) SetEnabled(false);
}

bool TutorialHints::IsDue(int step) const {
    const WhichGuiIsOpen state = ui.GetWhichGuiIsOpen();
    const int power = ui.army_Manager->currentArmy;
    if (step <= BattleOver && PlayerPrefs_Saves::LoadLevelsCompleted() > 0) return true;
    switch (step) {
        case CampSelected: return ui.dragTroop_Manager->SelectedCamp() || power > 0;
        case TroopPlaced: return power > 0;
        case ArmyReady: return power >= Ui_Manager::currentArmyLevelTutorial;
        case LevelsOpened: return state == WhichGuiIsOpen::Levels_Gui;
        case LevelInspected: return state == WhichGuiIsOpen::PrepareLevels_Gui;
        case BattleStarted: return state == WhichGuiIsOpen::Game_Gui;
        // This holds on every screen but the battle's, so it means something only once
        // `BattleStarted` has passed.
        case BattleOver: return state != WhichGuiIsOpen::Game_Gui;
        case StoneChestSeen: return state == WhichGuiIsOpen::ChestInfo_Gui && ui.extras_Gui->IsShown();
        case TroopUpgraded: return ui.army_Manager->GetArmyUpgraded();
        default: return false;
    }
}

// Counts spent camps in order: the knights' count for nothing while a spearman can still be added.
// The exchange stores the new count and compares the old one, so a change is reported once. A jump
// from 0 to 2 calls only `MaxKnight`, and a fall back to 0 calls neither.
void TutorialHints::FollowSpentCamps() {
    const auto isSpent = [this](Army army) { return !ui.army_Manager->GetValuesBasedOnID(army).CanAddTroop(); };
    const int spent = !isSpent(Army::Spear_Man) ? 0 : !isSpent(Army::Knight) ? 1 : 2;
    if (std::exchange(spentCamps, spent) == spent) return;
    if (spent == 1) tutorial.MaxSpearMan();
    if (spent == 2) tutorial.MaxKnight();
}

std::vector<HintTarget> TutorialHints::WayToFirstBattle() const {
    return WayToBattle("Your army is ready! Tap here to march out.");
}

std::vector<HintTarget> TutorialHints::WayToBattle(const std::string& reason) const {
    // With no level completed it takes 15 power, afterwards 1. Below that the empty list leaves
    // the hint unseen.
    const int needed = PlayerPrefs_Saves::LoadLevelsCompleted() == 0 ? Ui_Manager::currentArmyLevelTutorial : 1;
    if (ui.army_Manager->currentArmy < needed) return {};
    return {{ui.camp_Gui->levels_Btn, reason},
            {ui.levels_Gui->inspect_Btn, "Tap here to scout the enemy."},
            {ui.levels_Gui->battle_Btn, "Tap here to start the battle!"}};
}

std::vector<HintTarget> TutorialHints::WayToStoneChest() const {
    if (!ui.camp_Gui->extras_Btn->ActiveSelf()) return WayToBattle("Win more battles to reach the stone chests.");
    return {{ui.extras_Gui->commonChest->info, "Tap here to see what a stone chest holds."},
            {ui.extras_Gui->stoneChests_Btn, "Your stone chests are here."},
            {ui.camp_Gui->extras_Btn, "Your stones open chests. Tap here to see them."}};
}

std::vector<HintTarget> TutorialHints::WayToUpgrade() const {
    const auto& cards = ui.collection_Gui->CollectionRects;
    const auto isReady = [this](const CollectionCard* card) { return CanUpgrade(*ui.army_Manager, card->army); };
    const auto ready = std::ranges::find_if(cards, isReady);
    std::vector<HintTarget> way{{ui.chestInfo_Gui->closeChestInfo_Btn, "Chests hold gold and cards. Now close this."},
                                {ui.extras_Gui->back_Btn, "Go back to the camp."}};
    if (ready == cards.end()) {
        std::ranges::move(WayToBattle("Win cards and gold to upgrade a troop."), std::back_inserter(way));
        return way;
    }

    const auto selected = std::ranges::find(cards, ui.collection->SelectedKind(), &CollectionCard::army);
    // The selected card need not be the first ready one. With the third and fifth ready and the
    // fifth selected, the upgrade button comes first, and the player is not sent back to the
    // third.
    const bool readySelected = selected != cards.end() && isReady(*selected);
    if (readySelected) way.push_back({ui.collection_Gui->upgradeCard_Btn, "Tap here to upgrade this troop."});
    way.push_back({*ready, "This troop has the cards for an upgrade."});
    way.push_back({ready < selected ? ui.collection_Gui->previous_Btn : ui.collection_Gui->next_Btn,
                   "Look for a troop with a green arrow."});
    way.push_back({ui.camp_Gui->collection_Btn, "Cards make troops stronger. Tap here."});
    return way;
}

}  // namespace muster
