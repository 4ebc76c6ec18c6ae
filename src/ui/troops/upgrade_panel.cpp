/*
 * Runs the grid side of the upgrade screen: filling and sorting the cards, opening and closing the
 * screen, and sending a tap to the right place. The constructor creates the widgets and the stage,
 * and `Init` then fills and wires them, so it must come second. `targetArmy` carries the tapped
 * kind over to the card view, and `upgradeDone` tells `CloseUpgrade` whether the camp needs
 * updating.
 */
#include "ui/troops/upgrade_panel.h"

#include "army/army_manager.h"
#include "army/fix_camera_size_manager.h"
#include "engine/core/enum_names.h"
#include "engine/store/player_prefs.h"
#include "engine/tween/tween.h"
#include "state/player_prefs_settings.h"
#include "ui/camp/camp_gui.h"
#include "ui/camp/profile_texts.h"
#include "ui/rewards/rewards_panel.h"
#include "ui/shop/shop_panel.h"
#include "ui/troops/collection_panel.h"
#include "ui/troops/troop_stage.h"
#include "ui/troops/unlock_route.h"
#include "ui/troops/upgrade_gui.h"
#include "ui/ui_manager.h"

namespace muster {

UpgradePanel::UpgradePanel(Ui_Manager& ui)
    : PanelFamily(ui, SetUpStep::Upgrade), upgrade_Gui(ui.Hold(ui.upgrade_Gui)), displaySA_Manager(*ui.army_Manager) {
    upgrade_Gui.LayOut();
    upgrade_Gui.upgradeSetUp = &ui.Object().CreateChild("UpgradeSetUp");
    upgrade_Gui.upgradeSetUp->SetActive(false);
    stage = &upgrade_Gui.upgradeSetUp->Add<TroopStage>(*ui.army_Manager);
}

void UpgradePanel::Init() {
    // The saved order has to be loaded before `SetUpgradeViewContent`, which already places the
    // cards by it.
    SetOrderBy();
    SetOrderByText();
    SetUpgradeViewContent();
    // Credited rewards can change what the cards show, and with it the sorting, so the whole grid
    // is redrawn.
    ui.rewards->credited.Add([this] { RefreshGrid(); });
    ui.profile->ShowTotalCards(*upgrade_Gui.totalCards_Txt);
    ui.shop->BindCounters(*upgrade_Gui.gold_Btn, *upgrade_Gui.gems_Btn, ShopOpener::Upgrade);

    OnClick(ui.camp_Gui->upgrade_Btn, [this] { OpenUpgrade(); });
    OnClick(upgrade_Gui.orderBy, [this] { OrderByChange(); });
    OnClose(upgrade_Gui.back_Btn, WhichGuiIsOpen::Upgrade_Gui, [this] { CloseUpgrade(); });
    BindCard();
}

void UpgradePanel::SetUpgradeViewContent() {
    for (const Army army : AllKinds()) {
        TroopCard* card = upgrade_Gui.UpgradeRects.at(army);
        card->unlockRoute->sprite = GetRewardInfoBasedOnSystem(ui.army_Manager->GetValuesBasedOnID(army).rewardSystem);
        OnClick(card, [this, army] { ClickUpgradeCard(army); }, PressSound::Back);
    }
    RefreshGrid();
}

void UpgradePanel::RefreshGrid() {
    for (const Army army : AllKinds()) UpdateViewContent(army);
    // Placed without animation, since a refresh is not something the player asked to watch.
    OrderByAnimation(false);
}

void UpgradePanel::UpdateViewContent(Army army) {
    const ArmyInspector& record = ui.army_Manager->GetValuesBasedOnID(army);
    TroopCard& card = *upgrade_Gui.UpgradeRects.at(army);
    card.Show(record, record.level, ui.army_Manager->GetArmyCards(army));
    card.SetLocked(!record.isAvailable);
}

void UpgradePanel::OpenUpgrade() {
    upgrade_Gui.SetCanvas(true);
    ui.SetCampState(false);
    // Reset on each opening, so that closing reacts only to upgrades made during this visit.
    upgradeDone = false;
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Upgrade_Gui);
}

void UpgradePanel::CloseUpgrade() {
    upgrade_Gui.SetCanvas(false);
    upgrade_Gui.upgradeSetUp->SetActive(false);
    ui.SetCampState(true);
    if (upgradeDone) {
        ui.camp_Gui->upgrade_Btn->mark->SetActive(false);
        ui.fixCameraSizeManager->FixSize();
    }
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Camp_Gui);
}

void UpgradePanel::ClickUpgradeCard(Army army) {
    targetArmy = army;
    // Only an available kind gets the upgrade card; a locked one is selected in the collection,
    // which is then opened.
    if (ui.army_Manager->GetValuesBasedOnID(army).isAvailable) return OpenUpgradeCard();
    ui.collection->SetSelectedCollectionCard(army, true);
    ui.collection->OpenCollection();
}

void UpgradePanel::SetOrderBy() {
    // The order is stored by name, and a text that names no order falls back to rarity.
    orderBy = EnumFromName<OrderBy>(PlayerPrefs_Settings::LoadOrderBySetUp()).value_or(OrderBy::Rarity);
}

void UpgradePanel::SetOrderByText() {
    // Indexed by the value of `orderBy`, so the titles must keep the enumerators' order. An order
    // added without a title makes `at` throw.
    constexpr std::array kTitles{"Sort By Rarity", "Sort By Rarity Descending", "Sort By Cost", "Sort By Level"};
    upgrade_Gui.orderBy->label->text = kTitles.at(static_cast<std::size_t>(orderBy));
}

// Walks the records in sorted order and hands out slots from 0, so the third record takes position
// 2. Cards are only moved, never created again, which keeps their click handlers.
void UpgradePanel::OrderByAnimation(bool animate) {
    for (int position = 0;
         const ArmyInspector* record : OrderByList(ui.army_Manager->GetArmyInspectorValues(), orderBy)) {
        TroopCard& card = *upgrade_Gui.UpgradeRects.at(record->army);
        const Vec3 slot = upgrade_Gui.GridSlot(position++);
        if (animate) {
            Tween::LocalMove(card, slot, 0.5f).SetEase(Ease::InOutQuad);
        } else {
            card.localPosition = slot;
        }
    }
}

void UpgradePanel::OrderByChange() {
    const auto& orders = EnumValues<OrderBy>();
    // Steps to the next order and wraps after the last: with four orders, index 3 gives (3 + 1) %
    // 4 = 0.
    orderBy = orders[(static_cast<std::size_t>(orderBy) + 1) % orders.size()];
    SetOrderByText();
    OrderByAnimation(true);
    // Saved under the name that `SetOrderBy` reads back at the next start.
    PlayerPrefs_Settings::SaveOrderBySetUp(EnumName(orderBy));
    PlayerPrefs::Save();
}

}  // namespace muster
