/*
 * Builds the widgets of the shop and of the chest dialog and binds them to the fields of their
 * holders. The shop's frame comes first, then a card for each entry of `kChestOffers` and
 * `kGoldPacks` is added to its page. The card pointers are stored in the order of the offers,
 * which `ShopPanel` relies on when it pairs cards with offers by index. The chest dialog is laid
 * out without its contents, and `ShopPanel` fills them in when a chest is shown.
 */
#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "ui/kit/tabs.h"
#include "ui/rewards/reward_looks.h"
#include "ui/shop/shop_gui.h"
#include "ui/shop/shop_offers.h"

namespace muster {
namespace {

void AddChests(Shop_Gui& shop_Gui) {
    using enum Rarity;
    // Matched to the offers by index, and separate from the rarity that an offer needs. `at`
    // throws if an offer is added without a look.
    constexpr std::array kLooks{Common, Common, Rare, Epic, Epic, Legendary};
    for (int i = 0; const ChestOffer& offer : kChestOffers) {
        const std::string id(EnumName(offer.type));
        // Three columns and two rows around the page's centre. The fifth chest, i = 4, gets (0,
        // -0.5) and so (0, -188), before the shift of 4 below.
        const Vec2 place = Vec2(i % 3 - 1, 0.5f - (i < 3 ? 0 : 1)) * Vec2(566, 376);
        const auto card = Pressable<OfferCard>(kLooks.at(i), GetRewardSpriteBasedOnID(id), GetChestTitle(id),
                                               static_cast<int>(offer.price));
        // The index moves on here, after its last use as a zero-based one, so the IDs run from 1
        // to 6.
        card.At(place.x, place.y + 4).Size(546, 364).Id(fmt::format("shop_Gui.Chest{}_Btn", ++i));
        shop_Gui.chestButtons.push_back(&*card.In(*shop_Gui.chestsPanel));
    }
}

void AddGoldPacks(Shop_Gui& shop_Gui) {
    using enum Rarity;
    constexpr std::array kLooks{Common, Rare, Epic, Legendary};
    for (int i = 0; const GoldPack& pack : kGoldPacks) {
        const auto card = Pressable<OfferCard>(kLooks.at(i), fmt::format("gold_pack_{}", i + 1),
                                               GroupDigits(pack.gold) + " Gold", static_cast<int>(pack.price));
        // Centres the four cards: i = 0 gives -636 and i = 3 gives 636. Steps of 424 with cards
        // 404 wide leave gaps of 20.
        card.At((static_cast<float>(i) - 1.5f) * 424, 4).Size(404, 700);
        card.Id(fmt::format("shop_Gui.GoldPack{}_Btn", ++i));
        shop_Gui.goldPackButtons.push_back(&*card.In(*shop_Gui.consumablesPanel));
    }
}

// clang-format off
/// An icon, what it stands for, and `amount` below that.
Node<Image> ContentsRow(std::string_view icon, std::string_view caption, Node<Label> amount) {
    return Picture("inset_parchment").Size(540, 120).With({
        Picture(icon).At(kMidLeft, 70, 0).Size(96),
        Text(caption, 30).At(60, 30).Size(380, 36).Align(kMidLeft).Ink(theme::kInk),
        amount.At(60, -18).Size(380, 60).Align(kMidLeft),
    });
}

// The count is a child of the icon, so it moves and hides together with it, and callers need to
// handle only the icon.
Node<Image> GuaranteedCards(std::string_view icon, Node<Label> count) {
    return Picture(icon).At(0, -20).Size(96).With({count.At(kMidRight, 38, -4).Size(80, 50).Align(kMidLeft)});
}

}  // namespace

// The lock is added last to lie over the rest of the card, and starts hidden.
// `SetChestsAvailabilityBasedOnArmy` switches it for chests; gold packs keep it hidden.
void OfferCard::Build() {
    AddNodes(*this, {
        Picture("glow").Fit(ImageFit::Stretch).Inset(14).Tint(theme::kCream),
        Picture(goods).Inset(18, 46, 18, 84),
        Picture("button_amber").At(kBottom, 0, 54).Size(250, 80).With({
            Picture("gems").At(kMidLeft, 50, 5).Size(58),
            Text(std::to_string(gems), 46).Inset(80, 6, 20, 16).Id(".price"),
        }),
        Text(text, 42).Row(kTop, -42, 52, 24).Id(".title"),
        Make<Button>("white_round").Inset(6).Tint(Color::Hex(0x10141C, 0.55f)).Hidden().PART(lock).With({
            Picture("lock").At(0, 10).Size(128),
        }),
    });
}

void LayOut(Shop_Gui& shop_Gui) {
    shop_Gui.MakePanel("shop_Gui", CanvasLayer::Shop).Hidden().With({
        Backdrop("backdrop_slate"),
        TabSheet().With({
            SheetTab(0, "Chests").BIND(shop_Gui.chests_Btn),
            SheetTab(1, "Gold").BIND(shop_Gui.consumables_Btn),
            Group().BIND(shop_Gui.chestsPanel),
            Group().BIND(shop_Gui.consumablesPanel),
        }),
        ScreenHeader("Shop"),
        BackButton().BIND(shop_Gui.back_Btn),
        GoldCounter().BIND(shop_Gui.gold_Btn),
        GemsCounter().BIND(shop_Gui.gems_Btn),
    });
    // The cards go into the two page groups, whose pointers are null until the tree above has
    // bound them.
    AddChests(shop_Gui);
    AddGoldPacks(shop_Gui);
}

// The description and the message are two dialogs on one canvas with one dimmer. The message
// starts hidden, and `GetChest` swaps the two.
void LayOut(ChestInfo_Gui& chestInfo_Gui) {
    chestInfo_Gui.MakePanel("chestInfo_Gui", CanvasLayer::Dialog).Hidden().With({
        Dimmer(),
        Make<Dialog>("", Vec2(1200, 680)).BIND(chestInfo_Gui.chestInfo_Panel)
            .EXPOSE(title->label, chestInfo_Gui.info_Txt).With({
                Rays(theme::kGold, 560).At(-300, 40),
                Picture().At(-300, 50).Size(440, 400).KeptClear().BIND(chestInfo_Gui.chest_Img),
                Picture().At(-490, 200).Size(96).BIND(chestInfo_Gui.tier_Img),
                Pressable<PriceButton>("button_amber", "gems").At(-300, -220).Size(360, 120)
                    .BIND(chestInfo_Gui.buyChest_Btn),
                ContentsRow("gold", "Gold", Text("", 50).BIND(chestInfo_Gui.gold_Txt)).At(260, 150),
                ContentsRow("cards_any", "Cards", Text("", 50).BIND(chestInfo_Gui.cards_Txt)).At(260, 14),
                Picture("inset_parchment").At(260, -160).Size(540, 196).BIND(chestInfo_Gui.guaranteedRow).With({
                    Text("At Least", 30).Row(kTop, -36, 36).Ink(theme::kInk),
                    GuaranteedCards("cards_rare", Text("", 42).BIND(chestInfo_Gui.rareCards_Txt))
                        .BIND(chestInfo_Gui.rare_Img),
                    GuaranteedCards("cards_epic", Text("", 42).BIND(chestInfo_Gui.epicCards_Txt))
                        .BIND(chestInfo_Gui.epic_Img),
                    GuaranteedCards("cards_legendary", Text("", 42).BIND(chestInfo_Gui.legendaryCards_Txt))
                        .BIND(chestInfo_Gui.legendary_Img),
                }),
                CloseButton().BIND(chestInfo_Gui.closeChestInfo_Btn),
            }),
        Make<Dialog>("Not Enough Gems", Vec2(940, 620)).Hidden().BIND(chestInfo_Gui.messageShop_Panel).With({
            Picture("gems").At(0, 120).Size(170),
            Text("Win more gems in battle, in chests and on the prize wheel.", 42).Row(kCenter, -36, 120, 110)
                .Wrap().Ink(theme::kInk),
            RaisedButton("button_green", "Go to Shop").At(kBottom, 0, 116).Size(380, 110)
                .BIND(chestInfo_Gui.goToShop_Btn),
            CloseButton().BIND(chestInfo_Gui.closeMessageShop_Btn),
        }),
    });
}
// clang-format on

void ChestInfo_Gui::ShowGuaranteed(const std::vector<Image*>& icons) const {
    constexpr float kStep = 172;
    // Each count hangs to the right of its icon, so the icons are moved left to make the whole row
    // look centred.
    constexpr float kRoomForCount = 32;
    // Three icons start at -172 / 2 * 2 - 32 = -204 and follow at -32 and 140; a single one sits
    // at -32. With none, the value goes unused and the row is hidden.
    float x = -kStep / 2 * (static_cast<float>(icons.size()) - 1) - kRoomForCount;
    for (Image* icon : icons) icon->localPosition.x = std::exchange(x, x + kStep);
    guaranteedRow->SetActive(!icons.empty());
}

}  // namespace muster
