// How the scripted player spends what it has won.

#include <algorithm>

#include "app/game_content.h"
#include "army/army_manager.h"
#include "army/grid_manager.h"
#include "engine/core/enum_names.h"
#include "playthrough/army_plan.h"
#include "playthrough/scripted_player.h"
#include "state/army_stats_manager.h"
#include "state/player_prefs_saves.h"
#include "ui/extras/extras_gui.h"
#include "ui/shop/shop_offers.h"
#include "ui/troops/collection_gui.h"
#include "ui/ui_manager.h"

namespace muster::playthrough {
namespace {

/// The shares of ranged troops that it tries in turn when a level will not fall.
constexpr std::array kRangedShares{0.45f, 0.3f, 0.6f};

/// The lowest kind whose next level can be paid for, or null.
const ArmyInspector* NextUpgrade(const Army_Manager& army) {
    const ArmyInspector* lowest = nullptr;
    for (const ArmyInspector& kind : army.GetArmyInspectorValues()) {
        // A later kind replaces the one found only if its level is strictly lower, so the first of
        // several equals wins.
        if (!kind.isAvailable || kind.level == kMaxTroopLevel || (lowest && lowest->level <= kind.level)) continue;
        if (army.GetArmyCards(kind.army) < ArmyStats_Manager::GetCardsNeeded(kind.rarity, kind.level)) continue;
        // Gold is checked last, and cards and gold must both suffice. With one kind at level 2
        // that is too dear and another at level 3 that can be paid for, the result is the one at
        // level 3.
        if (PlayerPrefs_Saves::LoadGold() >= ArmyStats_Manager::GetGoldNeeded(kind.rarity, kind.level)) lowest = &kind;
    }
    return lowest;
}

// True only once every troop on the wheel is available, and also when the wheel lists none.
// SpinWheels stops buying spins on this answer, and BuyChests starts spending gems on it.
bool OwnsWheelTroops(const MainScene& scene) {
    return std::ranges::all_of(scene.content.progression.unlocks.SpinTroops, [&](const RewardTroop& troop) {
        return scene.army_Manager->GetValuesBasedOnID(troop.reward.rewardID)->isAvailable;
    });
}

}  // namespace

// The chests come first, because what they give can pay for upgrades. The army is fielded last, so
// that it is planned from the troops and the grid as the spending has left them.
void ScriptedPlayer::GrowArmy() {
    // Read before any spending, so that the comparison below notices a player level gained in any
    // of the three steps.
    const int playerLevel = PlayerPrefs_Saves::LoadPlayerLevel();
    OpenStoneChests();
    BuyChests();
    UpgradeTroops();
    // A larger grid has pushed the camps outward.
    if (PlayerPrefs_Saves::LoadPlayerLevel() != playerLevel) Restart();
    FieldArmy();
}

void ScriptedPlayer::OpenStoneChests() {
    const Extras_Gui& extras = *Scene().ui_Manager->extras_Gui;
    // With the indicator off, nothing is pressed at all, and the player is still at the camp for
    // the next step.
    if (!extras.stoneChestsIndicator->ActiveSelf() || !TapIfShown("camp_Gui.extras_Btn")) return;
    Tap("extras_Gui.stoneChests_Btn");
    // One card may be opened several times: it is pressed for as long as it shows the unlocked
    // sprite and can be reached, and its rewards are cleared away after each press.
    for (const StoneChestCard* chest : extras.StoneChests()) {
        while (chest->open->sprite == extras.chestUnlocked && TapIfShown(*chest->open)) Collect();
    }
    ReturnToCamp();
}

// Both loops do their work in the condition. The first ends when Spin reports that the wheel did
// not turn; the second also ends as soon as the wheel's troops are all owned.
void ScriptedPlayer::SpinWheels() {
    while (Spin("extras_Gui.spinAdWatch_Btn")) continue;
    while (!OwnsWheelTroops(Scene()) && Spin("extras_Gui.spinBuy_Btn")) continue;
}

// Makes one trip from the camp to the wheel and back, and tells whether the wheel turned. It
// returns to the camp either way, since the next call starts from there.
bool ScriptedPlayer::Spin(const std::string& button) {
    if (!TapIfShown("camp_Gui.extras_Btn")) return false;
    Tap("extras_Gui.spin_Btn");
    // A press that lands is not enough: the wheel counts as turning only if the state has become
    // "Between". Otherwise the callers' loops would go on after a press that started nothing.
    const bool isSpinning = TapIfShown(button) && Do("state") == "Between";
    if (isSpinning) Do("until Extras_Gui");
    Collect();
    ReturnToCamp();
    return isSpinning;
}

void ScriptedPlayer::BuyChests() {
    // The gems are for the wheel until it has given its troop.
    if (!OwnsWheelTroops(Scene())) return;
    // The enumerator's own value is the price in gems. The gems are read again before each
    // purchase.
    while (PlayerPrefs_Saves::LoadGems() >= static_cast<int>(ChestPricing::Chest_3) &&
           TapIfShown("camp_Gui.shop_Btn")) {
        Tap("shop_Gui.chests_Btn");
        Tap("shop_Gui.Chest3_Btn");
        Tap("chestInfo_Gui.buyChest_Btn");
        Collect();
        ReturnToCamp();
    }
}

void ScriptedPlayer::UpgradeTroops() {
    const Army_Manager& army = *Scene().army_Manager;
    if (!NextUpgrade(army) || !TapIfShown("camp_Gui.collection_Btn")) return;
    // The choice is made afresh after each upgrade, which keeps the levels even. With kinds at 1,
    // 1 and 3 and enough for all, both kinds at 1 reach 2 before any goes to 3.
    while (const ArmyInspector* kind = NextUpgrade(army)) {
        const auto& cards = Scene().ui_Manager->collection_Gui->CollectionRects;
        Do("wait 0.8");
        TapIfShown(**std::ranges::find(cards, kind->army, &CollectionCard::army));
        Tap("collection_Gui.upgradeCard_Btn");
        // An upgrade may lead to the "PowerUp" state, which has to be left before the next card
        // can be pressed.
        if (Do("state") == "PowerUp") Do("back");
    }
    ReturnToCamp();
}

void ScriptedPlayer::FieldArmy() {
    // The remainder walks through the shares and starts over: 0 setbacks give 0.45, 1 gives 0.3, 2
    // give 0.6, and 3 give 0.45 again.
    const float rangedShare = kRangedShares.at(setbacks % kRangedShares.size());
    const std::vector<GridRecord> plan = PlanArmy(*Scene().army_Manager, Scene().grid_Manager->Corners(), rangedShare);
    const auto isFielded = [&] {
        // The order of the records does not matter, only that the same ones are there. The saved
        // grid is read at each call, so the second check sees what the placing has done.
        return std::ranges::is_permutation(plan, ReadGrid(PlayerPrefs_Saves::LoadGrid()).records);
    };
    if (isFielded()) return;

    // The old army is cleared before the new one is placed. Once the reset button has been
    // pressed, its confirmation must work too, or Tap throws.
    if (TapIfShown("camp_Gui.resetGrid_Btn")) Tap("camp_Gui.resetGridConfirm_Btn");
    for (const auto& [cell, kind] : plan) Do("place {} {} {}", EnumName(kind), cell.x, cell.z);
    if (!isFielded()) throw std::runtime_error("the army does not stand as it was placed: " + WriteGrid(plan));
}

}  // namespace muster::playthrough
