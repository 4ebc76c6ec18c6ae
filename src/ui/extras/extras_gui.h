#pragma once

#include "progression/extras_content.h"
#include "state/chests.h"
#include "ui/kit/kit.h"

namespace muster {

/// The chest of one rarity, with the stones gathered for it.
class StoneChestCard : public Image {
public:
    explicit StoneChestCard(Rarity rarity) : Image(RaritySprite("card_", rarity)), rarity(rarity) {}

    const Rarity rarity;
    Button* info = nullptr;
    ProgressBar* progress = nullptr;
    TextButton* open = nullptr;

    ChestType Type() const;

private:
    void Build() override;
};

/// A prize wheel under its pointer. Its prizes stay upright while it turns, so that they can be read.
class PrizeWheel : public Widget {
public:
    explicit PrizeWheel(Sprite faceSprite) : faceSprite(std::move(faceSprite)) {}

    /// The part that turns.
    Image* face = nullptr;

    void ShowPrizes(const WheelSlots& slots);

private:
    void Build() override;

    Sprite faceSprite;
    std::vector<Widget*> prizes;
};

struct Extras_Gui : PanelHolder {
    CurrencyButton* gold_Btn = nullptr;
    CurrencyButton* gems_Btn = nullptr;
    Button* back_Btn = nullptr;
    TabButton* stoneChests_Btn = nullptr;
    TabButton* spin_Btn = nullptr;
    TabButton* quests_Btn = nullptr;
    Badge* stoneChestsIndicator = nullptr;
    Label* stoneChestsIndicator_Txt = nullptr;
    Badge* spinIndicator = nullptr;

    Widget* stoneChestsPanel = nullptr;
    StoneChestCard* commonChest = nullptr;
    StoneChestCard* rareChest = nullptr;
    StoneChestCard* epicChest = nullptr;
    StoneChestCard* legendaryChest = nullptr;
    Sprite chestLocked = "button_grey";
    Sprite chestUnlocked = "button_green";

    Widget* spinPanel = nullptr;
    PrizeWheel* videoWheel = nullptr;
    PrizeWheel* gemWheel = nullptr;
    TextButton* spinAdWatch_Btn = nullptr;
    PriceButton* spinBuy_Btn = nullptr;
    Label* spinRemainingAds_Txt = nullptr;

    /// The page that holds the challenges, 1720x740.
    Widget* questsPanel = nullptr;

    std::array<StoneChestCard*, 4> StoneChests() const { return {commonChest, rareChest, epicChest, legendaryChest}; }
};

void LayOut(Extras_Gui& extras_Gui);

}  // namespace muster
