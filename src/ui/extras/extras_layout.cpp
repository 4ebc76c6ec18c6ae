/*
 * Describes the extras screen as a tree of widgets. LayOut makes the panel with its tabs and pages
 * and binds the widgets that other code needs to the fields of Extras_Gui. The chest cards and
 * wheels fill themselves in their Build methods, while the prizes come later through ShowPrizes,
 * once the wheel has a face to hold them.
 */
#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "progression/reward_text.h"
#include "ui/extras/extras_gui.h"
#include "ui/kit/tabs.h"
#include "ui/rewards/reward_looks.h"

namespace muster {
namespace {

constexpr float kWheelSize = 600;
// From the wheel's centre to the middle of a prize. The topmost 130 box then ends at 172 + 65 =
// 237, within the wheel's half size of 300.
constexpr float kPrizeRadius = 172;

// clang-format off
Node<Widget> StoneChestsPage(Extras_Gui& extras_Gui) {
    // The cards' centres are 424 apart and each card is 404 wide, which leaves gaps of 20.
    return Group().BIND(extras_Gui.stoneChestsPanel).With({
        Make<StoneChestCard>(Rarity::Common).At(-636, 40).BIND(extras_Gui.commonChest),
        Make<StoneChestCard>(Rarity::Rare).At(-212, 40).BIND(extras_Gui.rareChest),
        Make<StoneChestCard>(Rarity::Epic).At(212, 40).BIND(extras_Gui.epicChest),
        Make<StoneChestCard>(Rarity::Legendary).At(636, 40).BIND(extras_Gui.legendaryChest),
        Text("Every enemy that falls in battle leaves you a stone of its rarity.", 36).Row(kBottom, 74, 50, 80),
    });
}

Node<Widget> SpinPage(Extras_Gui& extras_Gui) {
    // Two halves, 840 wide and centred at -430 and 430, leave a gap of 20. Each glow reaches 180
    // beyond its half, and the clipping cuts it off at the edge. The count of spins starts empty
    // until SetSpinnerText fills it.
    return Group().BIND(extras_Gui.spinPanel).With({
        Picture("inset_dark").At(-430, 4).Size(840, 744).Clipping().With({
            Picture("glow").Fit(ImageFit::Stretch).Inset(-180).Tint(Color::Hex(0x35D6C8)),
            Make<PrizeWheel>("wheel_video").At(0, 50).BIND(extras_Gui.videoWheel),
            RaisedButton("button_blue", "Free Spin").At(kBottom, -190, 66).Size(380, 110)
                .BIND(extras_Gui.spinAdWatch_Btn).With({Picture("video").At(kMidLeft, 14, 6).Size(92).Angle(8)}),
            Text("", 36).At(kBottom, 206, 68).Size(380, 50).BIND(extras_Gui.spinRemainingAds_Txt),
        }),
        Picture("inset_dark").At(430, 4).Size(840, 744).Clipping().With({
            Picture("glow").Fit(ImageFit::Stretch).Inset(-180).Tint(Color::Hex(0xF0428F)),
            Make<PrizeWheel>("wheel_gem").At(0, 50).BIND(extras_Gui.gemWheel),
            Pressable<PriceButton>("button_amber", "gems").At(kBottom, 190, 66).Size(380, 110)
                .BIND(extras_Gui.spinBuy_Btn),
            Text("Super Spin", theme::kLarge).At(kBottom, -190, 68).Size(340, 60).Tint(theme::kGold),
        }),
    });
}

}  // namespace

void StoneChestCard::Build() {
    // The chest type's name, such as "Chest_Rare", serves as the reward ID that finds both the
    // title and the picture.
    const std::string id(EnumName(Type()));
    // The Open button starts grey; ExtrasPanel::SetStoneChests later picks its sprite by the
    // stones held.
    Node(*this).Size(404, 660).With({
        Text(GetChestTitle(id), 42).Row(kTop, -54, 54, 24).Id(".title"),
        Picture("glow").At(0, 60).Size(390).Tint(theme::kCream),
        Picture(GetRewardSpriteBasedOnID(id)).At(0, 76).Size(370, 330).KeptClear(),
        Pressable("button_info").At(kTopRight, -58, -128).Size(84).PART(info),
        Make<ProgressBar>(RaritySprite("bar_", rarity)).At(kBottom, 24, 192).Size(290, 60).PART(progress),
        Picture(RaritySprite("stone_", rarity)).At(kBottom, -128, 194).Size(96),
        RaisedButton("button_grey", "Open").At(kBottom, 0, 84).PART(open),
    });
}

void PrizeWheel::Build() {
    // The rim and the pointer are siblings of the face, not its children, so they stand still
    // while it turns.
    Node(*this).Size(kWheelSize).KeptClear().With({
        Picture(faceSprite).PART(face),
        Picture("wheel_rim"),
        Picture("wheel_pointer").At(kTop, 0, -20).Size(72, 94),
    });
    // The prizes are children of the face and would turn with it. Giving each the inverse rotation
    // cancels that: at a face angle of 30 degrees a prize is set to -30. The list is read anew
    // each frame, so prizes added after Build are included.
    EveryFrame([this] {
        for (Widget* prize : prizes) prize->localRotation = glm::conjugate(face->localRotation);
    });
}

// Nothing removes earlier prizes, so this is for one call per wheel; a second would add to the
// first.
void PrizeWheel::ShowPrizes(const WheelSlots& slots) {
    for (const RewardSpin& slot : slots) {
        // Each prize is appended to the list as it is made, so the list's size is the index of the
        // present slot. Of 8 slots, the first is at angle 0, at the top (0, 172), and the third at
        // a quarter turn, on the right (172, 0).
        const float clockwise = 2 * kPi * static_cast<float>(prizes.size()) / static_cast<float>(slots.size());
        const Vec2 place = kPrizeRadius * Vec2(std::sin(clockwise), std::cos(clockwise));
        const std::string& id = slot.spinReward.rewardID;
        Group().At(place.x, place.y).Size(130).Bind(prizes, ".prizes").In(*face).With({
            Picture(GetRewardSpriteBasedOnID(id)).At(0, 16).Size(IsChestID(id) ? 144 : 104),
            Text(fmt::format("x{}", slot.spinReward.rewardNumber), 38).At(0, -48).Size(130, 46).Id(".count"),
        });
    }
}

void LayOut(Extras_Gui& extras_Gui) {
    extras_Gui.MakePanel("extras_Gui", CanvasLayer::Menu).With({
        Backdrop("backdrop_slate"),
        TabSheet().With({
            SheetTab(0, "Stone Chests").BIND(extras_Gui.stoneChests_Btn).With({
                Make<Badge>().BIND(extras_Gui.stoneChestsIndicator).EXPOSE(label, extras_Gui.stoneChestsIndicator_Txt),
            }),
            SheetTab(1, "Prize Wheel").BIND(extras_Gui.spin_Btn).With({
                AttentionMark().BIND(extras_Gui.spinIndicator),
            }),
            SheetTab(2, "Quests").BIND(extras_Gui.quests_Btn),
            StoneChestsPage(extras_Gui),
            SpinPage(extras_Gui),
            Group().Inset(40, 40, 40, 46).BIND(extras_Gui.questsPanel),
        }),
        ScreenHeader("Extras"),
        BackButton().BIND(extras_Gui.back_Btn),
        GoldCounter().BIND(extras_Gui.gold_Btn),
        GemsCounter().BIND(extras_Gui.gems_Btn),
    });
    // The screen starts hidden, and OpenExtras shows it.
    extras_Gui.SetCanvas(false);
}
// clang-format on

ChestType StoneChestCard::Type() const {
    // Rarity::Rare gives "Chest_Rare". Each rarity on a card needs a chest type named this way, or
    // there is no value to return.
    return EnumFromName<ChestType>(fmt::format("Chest_{}", EnumName(rarity))).value();
}

}  // namespace muster
