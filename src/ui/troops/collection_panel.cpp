/*
 * Runs the troop album around one piece of state, targetArmyCollection, the selected kind. Clicks
 * on cards, the arrows and a fresh sort all go through SetSelectedCollectionCard, which stores the
 * kind and calls Refresh to redraw the cards, arrows, troop view and action buttons. The
 * constructor lays out the widgets; Init then sorts the list, selects a first kind and connects
 * the buttons. The selection is kept as a kind and not as an index, because sorting moves the
 * cards.
 */
#include "ui/troops/collection_panel.h"

#include <algorithm>

#include "army/army_manager.h"
#include "progression/troop_upgrade.h"
#include "ui/camp/camp_gui.h"
#include "ui/camp/camp_panel.h"
#include "ui/camp/profile_texts.h"
#include "ui/portraits/portraits.h"
#include "ui/rewards/reward_widgets.h"
#include "ui/rewards/rewards_panel.h"
#include "ui/shop/shop_panel.h"
#include "ui/troops/collection_gui.h"
#include "ui/troops/upgrade_gui.h"
#include "ui/troops/upgrade_panel.h"
#include "ui/ui_manager.h"

namespace muster {

CollectionPanel::CollectionPanel(Ui_Manager& ui)
    : PanelFamily(ui, SetUpStep::Collection), collection_Gui(ui.Hold(ui.collection_Gui)) {
    collection_Gui.LayOut();
}

void CollectionPanel::Init() {
    SetCollectionViewContent();
    // Credited rewards sort the list anew, which also moves the player's selection back to the
    // last unlocked kind.
    ui.rewards->credited.Add([this] { SetCollectionViewContent(); });
    ui.profile->ShowTotalCards(*collection_Gui.totalCards_Txt);
    ui.shop->BindCounters(*collection_Gui.gold_Btn, *collection_Gui.gems_Btn, ShopOpener::Collection);

    for (CollectionCard* card : collection_Gui.CollectionRects) {
        // The handler holds the card and not its index, so it still selects the right kind after a
        // later sort. A card that was clicked is already in view, hence no snap.
        OnClick(card, [this, card] { SetSelectedCollectionCard(card->army, false); }, PressSound::Back);
    }
    OnClick(ui.camp_Gui->collection_Btn, [this] { OpenCollection(); });
    OnClick(collection_Gui.getCards_Btn, [this] { CheckCanGetMaxCards(); }, PressSound::None);
    OnClick(collection_Gui.upgradeCard_Btn, [this] { CheckCanUpgradeCollection(); }, PressSound::None);
    OnClick(collection_Gui.previous_Btn, [this] { PreviousCollectionTroop(); }, PressSound::Back);
    OnClick(collection_Gui.next_Btn, [this] { NextCollectionTroop(); }, PressSound::Back);
    OnClose(collection_Gui.back_Btn, WhichGuiIsOpen::Collection_Gui, [this] { CloseCollection(); });
}

void CollectionPanel::SetCollectionViewContent() {
    const auto records = OrderByList(ui.army_Manager->GetArmyInspectorValues(), OrderBy::Rarity);
    // A card's key is the position of its kind in `records`, so the cards take over that order.
    // The sort moves only the pointers, and PlaceCards has to follow to move the widgets.
    std::ranges::sort(collection_Gui.CollectionRects, {}, [&](const CollectionCard* card) {
        return std::ranges::find(records, card->army, &ArmyInspector::army);
    });
    collection_Gui.PlaceCards();

    const auto unlocked = std::ranges::count_if(records, &ArmyInspector::isAvailable);
    // Unlocked kinds come first in `records`, so with 5 unlocked the last of them is at index 4.
    // With none unlocked, the first kind is selected.
    SetSelectedCollectionCard(records.at(unlocked > 0 ? unlocked - 1 : 0)->army, true);
}

void CollectionPanel::SetSelectedCollectionCard(Army army, bool snap) {
    // The kind must be stored first: Refresh reads it, and so does the index lookup for the snap.
    targetArmyCollection = army;
    Refresh();
    if (snap) SnapCollectionToChild(*collection_Gui.CollectionRects.at(GetTargetIndexCollection()));
}

void CollectionPanel::SnapCollectionToChild(const Widget& targetRect) {
    ScrollRectExtensions::SnapTo(*collection_Gui.collectionScroll_Scroll, targetRect);
}

void CollectionPanel::Refresh() {
    UpdateCollectionViewContent();
    SetCollectionTargetButtons(GetTargetIndexCollection());
    ui.upgrade->ShowTroop(collection_Gui, targetArmyCollection);
    // The shared troop view leaves army_Img unfilled, so the portrait is set here.
    collection_Gui.army_Img->sprite = PortraitSprite(targetArmyCollection, Portrait::Reward);
    ShowActions();
}

void CollectionPanel::UpdateCollectionViewContent() {
    for (CollectionCard* card : collection_Gui.CollectionRects) {
        const ArmyInspector& record = ui.army_Manager->GetValuesBasedOnID(card->army);
        card->Show(record, card->army == targetArmyCollection);
        card->SetReady(record.isAvailable && UpgradeProgress::Of(*ui.army_Manager, card->army).IsReady());
    }
}

void CollectionPanel::SetCollectionTargetButtons(int target) {
    const auto enable = [](Button& button, bool enabled) {
        button.interactable = enabled;
        button.grey = !enabled;
    };
    // With 10 kinds, index 0 disables the previous button and index 9 the next one.
    enable(*collection_Gui.previous_Btn, target > 0);
    enable(*collection_Gui.next_Btn, target + 1 < kKindCount);
}

void CollectionPanel::ShowActions() {
    const bool unlocked = ui.army_Manager->GetValuesBasedOnID(targetArmyCollection).isAvailable;
    const UpgradeProgress progress = UpgradeProgress::Of(*ui.army_Manager, targetArmyCollection);
    ui.upgrade->SetExpInfoLevelUpCard(*collection_Gui.experience, progress.IsReady() ? progress.ExpGained() : 0);
    collection_Gui.getCards_Btn->price->SetNumber(progress.GemsForMissingCards());
    // An unlocked kind shows exactly one of these two buttons, and a locked kind shows neither.
    collection_Gui.getCards_Btn->SetActive(unlocked && progress.IsShort());
    collection_Gui.upgradeCard_Btn->SetActive(unlocked && !progress.IsShort());
    collection_Gui.cardProgress_Img->SetActive(unlocked);
}

int CollectionPanel::GetTargetIndexCollection() const {
    const auto& cards = collection_Gui.CollectionRects;
    // A kind without a card gives the number of cards, an index at which `at` throws.
    return static_cast<int>(std::ranges::find(cards, targetArmyCollection, &CollectionCard::army) - cards.begin());
}

Army CollectionPanel::GetTargetArmyCollectionBasedOnRects(int index) const {
    return collection_Gui.CollectionRects.at(index)->army;
}

void CollectionPanel::StepSelection(int step) {
    // Clamping makes a step past either end select the end card again.
    const int index = std::clamp(GetTargetIndexCollection() + step, 0, kKindCount - 1);
    SetSelectedCollectionCard(GetTargetArmyCollectionBasedOnRects(index), true);
}

void CollectionPanel::CheckCanGetMaxCards() {
    // A failed purchase returns before anything is redrawn. After a successful one, the displays
    // outside the album are updated before the album itself.
    if (!BuyMissingCards(*ui.army_Manager, targetArmyCollection)) return ui.ShowInfo("Not Enough Gems", "Gems");
    ui.profile->SetGemsTexts();
    ui.camp->SetUpgradeIndicator_Txt();
    ui.upgrade->UpdateViewContent(targetArmyCollection);
    Refresh();
}

void CollectionPanel::CheckCanUpgradeCollection() {
    // The redraw and the sparkles are handed over as a callback, so they run when Upgrade calls it
    // and not necessarily before this method returns.
    ui.upgrade->Upgrade(targetArmyCollection, [this](int) {
        Refresh();
        collection_Gui.sparkles->Burst(theme::kGold, 340);
    });
}

void CollectionPanel::OpenCollection() {
    // The upgrade screen is made transparent but not closed, because CloseCollection asks IsShown
    // again to decide where to return.
    if (ui.upgrade_Gui->IsShown()) ui.upgrade_Gui->thisCanvasGroup->alpha = 0;
    collection_Gui.SetCanvas(true);
    ui.upgrade_Gui->upgradeSetUp->SetActive(true);
    ui.camp_Gui->collection_Btn->mark->SetActive(false);
    ui.SetCampState(false);
    Refresh();
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Collection_Gui);
}

void CollectionPanel::CloseCollection() {
    collection_Gui.SetCanvas(false);
    if (ui.upgrade_Gui->IsShown()) {
        ui.upgrade_Gui->thisCanvasGroup->alpha = 1;
        return ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Upgrade_Gui);
    }
    // The set-up stays active on the way back to the upgrade screen, and is switched off only on
    // the way to the camp.
    ui.upgrade_Gui->upgradeSetUp->SetActive(false);
    ui.SetCampState(true);
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Camp_Gui);
}

}  // namespace muster
