#pragma once

#include <string>

#include "state/chests.h"
#include "state/rewards.h"
#include "ui/panel_family.h"
#include "ui/ui_fwd.h"

namespace muster {

class CurrencyButton;
class ParticlesManager;

/// Where the shop was opened from, and returns to.
enum class ShopOpener { Camp, Upgrade, Extras, Collection };

/// The shop, which sells chests and gold for gems, and the dialog that tells what a chest holds.
class ShopPanel final : public PanelFamily {
public:
    ShopPanel(Ui_Manager& ui, ParticlesManager& particlesManager);

    void Init() override;

    void OpenShop(ShopOpener uiIndex);
    /// Has a panel's two counters show the player's gold and gems, and lead to the gold packs.
    void BindCounters(CurrencyButton& gold, CurrencyButton& gems, ShopOpener opener);
    /// Opens the dialog: over the shop to sell the chest, over the extras only to describe it.
    void SetChestInfo(ChestType chestType);

private:
    void BindOffers();
    void LeadToGold(CurrencyButton& gold, CurrencyButton& gems, ShopOpener opener);
    void ShowOpener(bool shown);
    void CloseShop();
    void SetChestsPanel();
    void SetConsumablesPanel();
    void SetChestsAvailabilityBasedOnArmy();
    void GetGoldPack(int goldAmount, int packPricing);

    void BindChestInfo();
    void ShowChestContents(const CustomChest& chest);
    void GetChest();
    void CloseChestInfo();
    void CloseMessageShop();

    Shop_Gui& shop_Gui;
    ChestInfo_Gui& chestInfo_Gui;
    ParticlesManager& particlesManager;
    ShopOpener previousUIIndex = ShopOpener::Camp;
    /// The chest in the dialog.
    std::string chestRewardID;
    Tier chestTier = Tier::None;
    int chestPricing = 0;
};

}  // namespace muster
