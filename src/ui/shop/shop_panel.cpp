/*
 * Runs the shop: it opens over one of four screens, switches between the chest page and the gold
 * page, and sells gold packs for gems. `OpenShop` remembers the screen it came from and hides it,
 * and `CloseShop` uses that memory to show it again and name it as the open GUI. A press on a
 * chest leads to the chest dialog, where the purchase is made, while a gold pack is bought at once
 * by `GetGoldPack`.
 */
#include "ui/shop/shop_panel.h"

#include <fmt/core.h>

#include "army/army_manager.h"
#include "battle/audio_manager.h"
#include "engine/core/enum_names.h"
#include "engine/store/player_prefs.h"
#include "state/player_prefs_saves.h"
#include "ui/camp/camp_gui.h"
#include "ui/camp/profile_texts.h"
#include "ui/extras/extras_gui.h"
#include "ui/kit/tabs.h"
#include "ui/rewards/particles_manager.h"
#include "ui/shop/shop_gui.h"
#include "ui/shop/shop_offers.h"
#include "ui/troops/collection_gui.h"
#include "ui/troops/collection_panel.h"
#include "ui/troops/upgrade_gui.h"
#include "ui/troops/upgrade_panel.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

void SelectPage(const Shop_Gui& gui, const Widget* page) {
    SelectTab(page, {{gui.chests_Btn, gui.chestsPanel}, {gui.consumables_Btn, gui.consumablesPanel}});
}

}  // namespace

ShopPanel::ShopPanel(Ui_Manager& ui, ParticlesManager& particlesManager)
    : PanelFamily(ui, SetUpStep::Shop),
      shop_Gui(ui.Hold(ui.shop_Gui)),
      chestInfo_Gui(ui.Hold(ui.chestInfo_Gui)),
      particlesManager(particlesManager) {
    LayOut(shop_Gui);
    LayOut(chestInfo_Gui);
}

void ShopPanel::Init() {
    SetChestsPanel();
    ui.profile->Show(*shop_Gui.gold_Btn, *shop_Gui.gems_Btn);
    OnClick(ui.camp_Gui->shop_Btn, [this] { OpenShop(ShopOpener::Camp); });
    LeadToGold(*ui.camp_Gui->gold_Btn, *ui.camp_Gui->gems_Btn, ShopOpener::Camp);

    OnClick(shop_Gui.chests_Btn, [this] { SetChestsPanel(); });
    // The counters in the shop's own header lead to the gold page without opening the shop again,
    // so the remembered opener stays as it is.
    for (Button* button : std::array<Button*, 3>{shop_Gui.consumables_Btn, shop_Gui.gold_Btn, shop_Gui.gems_Btn}) {
        OnClick(button, [this] { SetConsumablesPanel(); });
    }
    OnClose(shop_Gui.back_Btn, WhichGuiIsOpen::Shop_Gui, [this] { CloseShop(); });
    BindOffers();
    BindChestInfo();
}

void ShopPanel::BindOffers() {
    for (std::size_t i = 0; const ChestOffer offer : kChestOffers) {
        OfferCard* card = shop_Gui.chestButtons.at(i++);
        // Bound for every chest, but an offer that needs `None` keeps its lock hidden, so the
        // message is only reached with a real rarity to name.
        const auto explainLock = [this, rarity = EnumName(offer.needs)] {
            ui.ShowInfo(fmt::format("You Need At Least 1 {}!", rarity), fmt::format("Card_{}", rarity));
        };
        OnClick(card, [this, offer] { SetChestInfo(offer.type); });
        OnClick(card->lock, explainLock, PressSound::None);
    }
    for (std::size_t i = 0; const GoldPack pack : kGoldPacks) {
        const auto buy = [this, pack] { GetGoldPack(pack.gold, static_cast<int>(pack.price)); };
        const PressSound sound = i == 0 ? PressSound::Click : PressSound::None;
        OnClick(shop_Gui.goldPackButtons.at(i++), buy, sound);
    }
}

void ShopPanel::BindCounters(CurrencyButton& gold, CurrencyButton& gems, ShopOpener opener) {
    ui.profile->Show(gold, gems);
    LeadToGold(gold, gems, opener);
}

void ShopPanel::LeadToGold(CurrencyButton& gold, CurrencyButton& gems, ShopOpener opener) {
    for (Button* counter : {&gold, &gems}) {
        OnClick(counter, [this, opener] {
            OpenShop(opener);
            // `OpenShop` leaves the page as it was last chosen, so the gold page must be picked
            // here.
            SetConsumablesPanel();
        });
    }
}

void ShopPanel::OpenShop(ShopOpener uiIndex) {
    // Stored first, since `ShowOpener` reads it to know which screen to hide, and `CloseShop`
    // which one to bring back.
    previousUIIndex = uiIndex;
    shop_Gui.SetPanel(true);
    ShowOpener(false);
    // Done at each opening, as a kind unlocked since the last one may have released a chest.
    SetChestsAvailabilityBasedOnArmy();
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Shop_Gui);
}

void ShopPanel::ShowOpener(bool shown) {
    switch (previousUIIndex) {
        case ShopOpener::Camp: return ui.camp_Gui->SetPanel(shown);
        case ShopOpener::Upgrade: return ui.upgrade_Gui->SetCanvas(shown);
        case ShopOpener::Extras: return ui.extras_Gui->SetCanvas(shown);
        case ShopOpener::Collection: return ui.collection_Gui->SetCanvas(shown);
    }
}

void ShopPanel::CloseShop() {
    shop_Gui.SetPanel(false);
    ShowOpener(true);
    // A troop's card is redrawn, since what was bought may now pay for its upgrade.
    switch (previousUIIndex) {
        case ShopOpener::Camp: return ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Camp_Gui);
        case ShopOpener::Upgrade:
            ui.upgrade->SetUpgradeCardPanel();
            // The upgrade canvas serves two GUIs, so the view that is still active beneath the
            // shop decides which of them is open again.
            return ui.SetWhichGuiIsOpen(ui.upgrade_Gui->upgradeViewPanel->ActiveSelf()
                                            ? WhichGuiIsOpen::Upgrade_Gui
                                            : WhichGuiIsOpen::UpgradeCard_Gui);
        case ShopOpener::Extras: return ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Extras_Gui);
        case ShopOpener::Collection:
            ui.collection->Refresh();
            return ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Collection_Gui);
    }
}

void ShopPanel::SetChestsPanel() {
    SelectPage(shop_Gui, shop_Gui.chestsPanel);
}

void ShopPanel::SetConsumablesPanel() {
    SelectPage(shop_Gui, shop_Gui.consumablesPanel);
}

void ShopPanel::SetChestsAvailabilityBasedOnArmy() {
    for (std::size_t i = 0; const ChestOffer& offer : kChestOffers) {
        // `Chest_4` needs `Epic`, so it stays locked while the count of available epic kinds is 0.
        // An offer that needs `None` is never locked, and the army is not asked.
        const bool locked = offer.needs != Rarity::None && ui.army_Manager->CountRarityAvailableArmy(offer.needs) == 0;
        shop_Gui.chestButtons.at(i++)->lock->SetActive(locked);
    }
}

void ShopPanel::GetGoldPack(int goldAmount, int packPricing) {
    // With 300 gems a pack for 450 is refused and reported as missing 150; exactly 450 gems buy
    // it.
    if (const int gems = PlayerPrefs_Saves::LoadGems(); gems < packPricing) {
        ui.ShowInfo(fmt::format("Not Enough Gems - Missing x{}", packPricing - gems), "Gems");
        return ui.audio_Manager->MenuClick();
    }
    // Both calls take a change and not a new total, so a negative number spends. The payment and
    // the gold are both entered before the one `Save` that follows.
    PlayerPrefs_Saves::SaveGems(-packPricing);
    PlayerPrefs_Saves::SaveGold(goldAmount);
    PlayerPrefs::Save();
    ui.audio_Manager->InApp();
    ui.profile->SetGemsTexts();
    ui.profile->SetGoldTexts();
    particlesManager.PlayGoldParticle();
}

}  // namespace muster
