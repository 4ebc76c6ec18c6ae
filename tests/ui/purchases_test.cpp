/*
 * Runs the same two checks over a table of purchases: one coin too few must change nothing, and
 * the exact price must buy. BuyWith sets up the save, launches, remembers the disk and plays the
 * taps. The tests then compare the currency, the goods and the preference file with what the table
 * row allows.
 */
#include <fmt/core.h>

#include "engine/store/preference_store.h"
#include "support/game_fixture.h"

namespace muster {
namespace {

struct Purchase {
    const char* name;
    const char* currency;
    int price;
    const char* taps;
    /// A save that the purchase changes, besides its currency.
    const char* goods;
    const char* refusalLabel;
    const char* refusal;
    /// The most of the currency that the goods themselves may hold.
    int refund = 0;
};

// GoogleTest finds this overload by argument lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const Purchase& purchase, std::ostream* out) {
    *out << purchase.name;
}

// The prices must match the game's content, since both tests derive their funds from them. The
// chest may hold up to 2 gems itself, hence its refund.
const Purchase kPurchases[] = {
    {"Chest", "Gems", 80, "tap camp_Gui.shop_Btn\n tap shop_Gui.Chest1_Btn\n tap chestInfo_Gui.buyChest_Btn", "Gold",
     "chestInfo_Gui.goToShop_Btn", "Go to Shop", 2},
    {"GoldPack", "Gems", 450, "tap camp_Gui.gold_Btn\n tap shop_Gui.GoldPack2_Btn", "Gold", "info_Gui.info_Txt",
     "Not Enough Gems - Missing x1"},
    {"MissingCards", "Gems", 24, "tap camp_Gui.collection_Btn\n tap collection_Gui.getCards_Btn", "ArmyValues_Dragon",
     "info_Gui.info_Txt", "Not Enough Gems"},
    {"Upgrade", "Gold", 5,
     "tap camp_Gui.collection_Btn\n tap collection_Gui.CollectionRects[0]\n tap collection_Gui.upgradeCard_Btn",
     "ArmyValues_Archer", "info_Gui.info_Txt", "Not Enough Gold - Missing x1"},
    {"StoneChest", "RareStones", 20, "tap camp_Gui.extras_Btn\n tap extras_Gui.rareChest.open", "Gold",
     "info_Gui.info_Txt", "Not Enough Rare Stones"},
};

class Purchases : public GameFixture, public testing::WithParamInterface<Purchase> {
protected:
    /// Goes through the purchase with that much of its currency, and says whether its goods changed.
    bool BuyWith(int funds) {
        const Purchase& purchase = GetParam();
        // A troop's save reads level|cards|available. The currency is preset after these, and all
        // of them before the launch.
        Play("preset LevelsCompleted 4\n preset ArmyValues_Dragon 3|1|True\n preset ArmyValues_Archer 1|2|True");
        Play(fmt::format("preset {} {}", purchase.currency, funds));
        LaunchToCamp();
        const Json before = Saved(purchase.goods);
        // Read after the launch, so that what the launch itself writes does not count as a change
        // by the purchase.
        diskBefore = Disk();
        Play(purchase.taps);
        return Saved(purchase.goods) != before;
    }

    Json Saved(const char* key) { return Play(fmt::format("saved {}", key)); }
    /// What a kill at this moment would leave.
    Preferences Disk() { return PreferenceFile(saves.Path() / "preferences.db").ReadAll(); }

    Preferences diskBefore;
};

TEST_P(Purchases, OneTooFewBuysNothingAndSaysSo) {
    EXPECT_FALSE(BuyWith(GetParam().price - 1));
    // The upgrade costs 5, so it is tried with 4 gold: the 4 must remain, and the refusal names 1
    // as missing.
    EXPECT_EQ(Saved(GetParam().currency), GetParam().price - 1);
    EXPECT_EQ(Disk(), diskBefore);
    EXPECT_EQ(Play(fmt::format("wait 0.3\n text {}", GetParam().refusalLabel)), GetParam().refusal);
}

TEST_P(Purchases, ExactlyEnoughBuysAndBothSidesReachTheDisk) {
    EXPECT_TRUE(BuyWith(GetParam().price));
    // For the chest, 80 - 80 leaves 0 and its contents may add up to 2. The other rows have a
    // refund of 0 and must end at nothing.
    EXPECT_LE(Saved(GetParam().currency), GetParam().refund);
    // A file written halfway through the purchase would hold an old value for the currency or the
    // goods and differ from the store in memory.
    for (const auto& [key, value] : Disk()) EXPECT_EQ(value, *PreferenceStore::Current().Find(key));
}

INSTANTIATE_TEST_SUITE_P(Each, Purchases, testing::ValuesIn(kPurchases));

}  // namespace
}  // namespace muster
