// The dialog that describes a chest and sells it.

#include <fmt/core.h>

#include <algorithm>

#include "battle/audio_manager.h"
#include "engine/core/enum_names.h"
#include "engine/store/player_prefs.h"
#include "progression/chest_manager.h"
#include "progression/player_level_manager.h"
#include "state/player_prefs_saves.h"
#include "ui/camp/profile_texts.h"
#include "ui/rewards/reward_looks.h"
#include "ui/rewards/rewards_panel.h"
#include "ui/shop/shop_gui.h"
#include "ui/shop/shop_offers.h"
#include "ui/shop/shop_panel.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

constexpr Color kUnaffordable{1, 0, 0, 1};

// Uses the stored maximum of trophies, so the tier of the chests on sale does not drop when
// trophies are lost.
Tier GetChestTierBasedOnMaxTrophies() {
    return PlayerLevel_Manager::TierOfTrophies(PlayerPrefs_Saves::LoadTrophiesMax());
}

}  // namespace

void ShopPanel::BindChestInfo() {
    // The button gets no press sound here, because `GetChest` plays the click itself when the gems
    // do not suffice.
    OnClick(chestInfo_Gui.buyChest_Btn, [this] { GetChest(); }, PressSound::None);
    OnClick(chestInfo_Gui.goToShop_Btn, [this] {
        CloseMessageShop();
        SetConsumablesPanel();
    });
    OnClose(chestInfo_Gui.closeChestInfo_Btn, WhichGuiIsOpen::ChestInfo_Gui, [this] { CloseChestInfo(); });
    OnClose(chestInfo_Gui.closeMessageShop_Btn, WhichGuiIsOpen::MessageShop, [this] { CloseMessageShop(); });
}

// Fills and opens the dialog, and leaves the chest's name, price and tier in fields for `GetChest`
// to use. A chest that is not in `kChestOffers` can still be described: it gets price 0, `Tier_1`,
// no tier in the title and no buy button.
void ShopPanel::SetChestInfo(ChestType chestType) {
    const auto offer = std::ranges::find(kChestOffers, chestType, &ChestOffer::type);
    const bool onSale = offer != kChestOffers.end();
    chestRewardID = EnumName(chestType);
    chestPricing = onSale ? static_cast<int>(offer->price) : 0;
    chestTier = onSale ? GetChestTierBasedOnMaxTrophies() : Tier::Tier_1;

    chestInfo_Gui.SetPanel(true);
    chestInfo_Gui.info_Txt->text = GetChestTitle(chestRewardID) + (onSale ? " - " + ui.GetTierTitle(chestTier) : "");
    chestInfo_Gui.chest_Img->sprite = GetRewardSpriteBasedOnID(chestRewardID);
    chestInfo_Gui.tier_Img->sprite = onSale ? fmt::format("tier_{}", static_cast<int>(chestTier)) : "";
    PriceButton& buy = *chestInfo_Gui.buyChest_Btn;
    buy.SetActive(onSale);
    buy.price->SetNumber(chestPricing);
    // Having exactly the price is enough: with 550 gems `Chest_4` keeps the normal colour, with
    // 549 it turns red. `GetChest` makes the same comparison.
    buy.price->color = PlayerPrefs_Saves::LoadGems() < chestPricing ? kUnaffordable : theme::kCream;
    ShowChestContents(ui.chestManager->GetChestByName(chestRewardID, static_cast<int>(chestTier)));
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::ChestInfo_Gui);
}

void ShopPanel::ShowChestContents(const CustomChest& chest) {
    chestInfo_Gui.gold_Txt->text = fmt::format("{} - {}", chest.minGold, chest.maxGold);
    chestInfo_Gui.cards_Txt->text = fmt::format("x{}", chest.totalCards);

    std::vector<Image*> shown;
    // An icon with a count of 0 is hidden and kept out of `shown`, so the others are centred
    // without a gap. Its label is a child of the icon and disappears with it.
    const auto guarantee = [&](Image* icon, Label* label, int count) {
        icon->SetActive(count != 0);
        label->text = fmt::format("x{}", count);
        if (count != 0) shown.push_back(icon);
    };
    guarantee(chestInfo_Gui.rare_Img, chestInfo_Gui.rareCards_Txt, chest.guaranteedRare);
    guarantee(chestInfo_Gui.epic_Img, chestInfo_Gui.epicCards_Txt, chest.guaranteedEpic);
    guarantee(chestInfo_Gui.legendary_Img, chestInfo_Gui.legendaryCards_Txt, chest.guaranteedLegendary);
    chestInfo_Gui.ShowGuaranteed(shown);
}

void ShopPanel::GetChest() {
    if (PlayerPrefs_Saves::LoadGems() < chestPricing) {
        chestInfo_Gui.chestInfo_Panel->SetActive(false);
        chestInfo_Gui.messageShop_Panel->SetActive(true);
        ui.SetWhichGuiIsOpen(WhichGuiIsOpen::MessageShop);
        return ui.audio_Manager->MenuClick();
    }
    // The dialog closes before the hand-out, which hides the shop's canvas: `CloseChestInfo` asks
    // whether the shop is shown, and later it could take the extras for the open GUI.
    CloseChestInfo();
    ui.rewards->HandOut({chestRewardID, chestTier, 1}, *shop_Gui.thisCanvas);
    PlayerPrefs_Saves::SaveGems(-chestPricing);
    PlayerPrefs::Save();
    ui.profile->SetGemsTexts();
}

void ShopPanel::CloseChestInfo() {
    chestInfo_Gui.SetPanel(false);
    ui.SetWhichGuiIsOpen(shop_Gui.IsShown() ? WhichGuiIsOpen::Shop_Gui : WhichGuiIsOpen::Extras_Gui);
}

// Puts the description back in place of the message before closing, since `SetChestInfo` does not
// swap them and the next chest would open on the message.
void ShopPanel::CloseMessageShop() {
    chestInfo_Gui.messageShop_Panel->SetActive(false);
    chestInfo_Gui.chestInfo_Panel->SetActive(true);
    CloseChestInfo();
}

}  // namespace muster
