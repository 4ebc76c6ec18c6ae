/*
 * Builds the widgets of the troop album and keeps its list in shape. Collection_Gui::LayOut makes
 * the panel once, with a scroller that holds one card per kind, and leaves it hidden. The cards
 * have no place in the list until PlaceCards stacks them, so that must run after LayOut and again
 * whenever the order of CollectionRects changes. CollectionCard::Show fills a card from its kind's
 * record and can be repeated whenever the record or the selection changes.
 */
#include <fmt/core.h>

#include "army/army_inspector.h"
#include "ui/kit/general_gui.h"
#include "ui/portraits/portraits.h"
#include "ui/troops/collection_gui.h"
#include "ui/troops/unlock_route.h"

namespace muster {
namespace {

constexpr float kListWidth = 440;
const Vec2 kCardSize{364, 150};
constexpr float kCardGap = 10;
constexpr float kBottomMargin = 40;
// The selected card grows from 150 to 153.75 in height, 1.875 on either side, so the card itself
// stays within the gap of 10.
constexpr float kSelectedScale = 1.025f;

}  // namespace

// clang-format off
void CollectionCard::Build() {
    // The level, the route's icon and the route in words take the same strip of the card, so Show
    // must never leave two of them active together.
    Node(*this).At(kTop).Size(kCardSize.x, kCardSize.y).With({
        Picture().At(kMidLeft, 80, 2).Size(146).PART(figure),
        Picture("white_round").Inset(12).Tint(Color::Hex(0x10141C, 0.55f)).PART(lockCover).With({
            Picture("lock").At(kBottomLeft, 30, 30).Size(52),
        }),
        Text("", 36).At(64, 32).Size(186, 46).PART(title),
        Text("", 32).At(64, -20).Size(130, 42).Tint(general_Gui.upgradeYellow).PART(level),
        Picture("arrow_green").At(kBottomRight, -38, 48).Size(48).Having<Bob>(Vec2(0, 4)).PART(readyArrow),
        Picture().At(64, -24).Size(72).PART(unlockRoute),
        Group().At(60, -26).Size(220, 68).PART(unlockInfo).With({
            Text("", 26).Inset(56, 0, 0, 0).Wrap().Tint(general_Gui.upgradeYellow).PART(unlockTitle),
            Picture().At(kMidLeft, 26, 0).Size(54).PART(unlockInfoRoute),
        }),
        Picture("frame_selected").Inset(-10).PART(selectionFrame),
    });
}

void Collection_Gui::LayOut() {
    Collection_Gui& collection_Gui = *this;
    const Node<Image> panel = MakePanel("collection_Gui", CanvasLayer::Collection).Blocking();
    // The list's frame begins at 14 and is 440 wide, so it ends at 454, which is also the left
    // margin given to the stage. The button for missing cards has the place and size of the
    // upgrade button from Stage, so just one of them may be active.
    panel.With({
        Stage(kListWidth + 14).With({
            Pressable("button_previous").At(kBottom, -264, 94).Size(104).BIND(collection_Gui.previous_Btn),
            Pressable("button_next").At(kBottom, 264, 94).Size(104).BIND(collection_Gui.next_Btn),
            Pressable<PriceButton>("button_amber", "gems", "Get Cards").At(kBottom, 0, 94).Size(380, 130)
                .BIND(collection_Gui.getCards_Btn),
            Make<ExpGauge>().At(kTop, 20, -170).Scale(0.8f).BIND(collection_Gui.experience)
                .EXPOSE(playerLevel, collection_Gui.playerLevelLevelUpCard_Txt)
                .EXPOSE(fill, collection_Gui.expForeGroundLevelUpCard)
                .EXPOSE(info, collection_Gui.expInfoLevelUpCard_Txt)
                .EXPOSE(gained, collection_Gui.expGainedLevelUpCard_Txt),
        }),
        Sheet(),
        Group().Inset(14, kHeaderHeight + 8, 0, 0).With({
            Frame("panel_slate").Column(kMidLeft, kListWidth / 2, kListWidth, 10).With({
                Scroller(ScrollAxis::Vertical).Inset(23, 23, 23, 31).BIND(collection_Gui.collectionScroll_Scroll),
            }),
        }),
        Header("Collection"),
    });
    SetCanvas(false);
    for (const Army army : AllKinds()) {
        CollectionRects.push_back(&*Make<CollectionCard>(army).In(*collectionScroll_Scroll));
    }
}
// clang-format on

void Collection_Gui::PlaceCards() {
    // Starting half a card above the top puts the first centre at 75 - 160 = -85, with its upper
    // edge 10 below the top, and the second at -245.
    float y = kCardSize.y / 2;
    for (int i = 0; CollectionCard * card : CollectionRects) {
        y -= kCardSize.y + kCardGap;
        card->id = fmt::format("collection_Gui.CollectionRects[{}]", i++);
        card->PlaceAt({0, y});
    }
    // After n cards y is 75 - 160n, which makes the height 160n + 40: the last card's lower edge
    // plus the bottom margin.
    collectionScroll_Scroll->content->SetHeight(kCardSize.y / 2 - y + kBottomMargin);
}

void CollectionCard::Show(const ArmyInspector& record, bool selected) {
    const bool locked = !record.isAvailable;
    sprite = GetBackGroundUpgradeBasedOnRarity(record.rarity);
    figure->sprite = PortraitSprite(army, Portrait::Collection);
    title->text = record.name;
    level->text = LevelText(record.level);
    unlockRoute->sprite = unlockInfoRoute->sprite = GetRewardInfoBasedOnSystem(record.rewardSystem);
    unlockTitle->text = GetInfoRewardTitle(record.rewardSystem, record.rewardIndex);

    level->SetActive(!locked);
    lockCover->SetActive(locked);
    unlockRoute->SetActive(locked && !selected);
    unlockInfo->SetActive(locked && selected);
    selectionFrame->SetActive(selected);
    SetScale(selected ? kSelectedScale : 1);
}

}  // namespace muster
