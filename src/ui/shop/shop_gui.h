#pragma once

#include "ui/kit/kit.h"

namespace muster {

/// Something on sale for gems: a card with its picture, its title and its price.
class OfferCard : public Button {
public:
    /// The card takes its colours from `rarity`.
    OfferCard(Rarity rarity, Sprite goods, std::string text, int gems)
        : Button(RaritySprite("card_", rarity)), goods(std::move(goods)), text(std::move(text)), gems(gems) {}

    /// Lies over an offer that is not on sale yet, and takes its presses.
    Button* lock = nullptr;

private:
    void Build() override;

    Sprite goods;
    std::string text;
    int gems;
};

struct Shop_Gui : PanelHolder {
    Widget* chestsPanel = nullptr;
    Widget* consumablesPanel = nullptr;
    TabButton* chests_Btn = nullptr;
    TabButton* consumables_Btn = nullptr;
    CurrencyButton* gold_Btn = nullptr;
    CurrencyButton* gems_Btn = nullptr;
    Button* back_Btn = nullptr;
    /// `Chest1_Btn` to `Chest6_Btn` and `GoldPack1_Btn` to `GoldPack4_Btn`, in the order of the offers.
    std::vector<OfferCard*> chestButtons;
    std::vector<OfferCard*> goldPackButtons;
};

/// What a chest holds, and the message that takes its place when the gems do not suffice.
struct ChestInfo_Gui : PanelHolder {
    Widget* chestInfo_Panel = nullptr;
    Label* info_Txt = nullptr;
    Image* chest_Img = nullptr;
    Image* tier_Img = nullptr;
    Label* gold_Txt = nullptr;
    Label* cards_Txt = nullptr;
    Widget* guaranteedRow = nullptr;
    Image* rare_Img = nullptr;
    Image* epic_Img = nullptr;
    Image* legendary_Img = nullptr;
    Label* rareCards_Txt = nullptr;
    Label* epicCards_Txt = nullptr;
    Label* legendaryCards_Txt = nullptr;
    PriceButton* buyChest_Btn = nullptr;
    Button* closeChestInfo_Btn = nullptr;

    Widget* messageShop_Panel = nullptr;
    Button* goToShop_Btn = nullptr;
    Button* closeMessageShop_Btn = nullptr;

    /// Centres these icons in the row of guaranteed cards, or hides the row if there is none.
    void ShowGuaranteed(const std::vector<Image*>& icons) const;
};

void LayOut(Shop_Gui& shop_Gui);
void LayOut(ChestInfo_Gui& chestInfo_Gui);

}  // namespace muster
