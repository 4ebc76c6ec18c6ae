/*
 * Plays scripted visits to the extras panel and checks the stone chests and the gem wheel through
 * labels, saves and menu states. The fixture's Open passes the first four levels, applies a test's
 * presets, launches to the camp and taps through to the panel. The wheel tests then compare what
 * the wheel shows with what the rewards panel grants and with the menu that follows.
 */
#include <algorithm>
#include <set>

#include "app/game_content.h"
#include "state/player_prefs_saves.h"
#include "support/game_fixture.h"
#include "ui/extras/extras_gui.h"
#include "ui/rewards/reward_looks.h"
#include "ui/rewards/rewards_gui.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

class Extras : public GameFixture {
protected:
    // The presets are played before the launch, so the game starts from them.
    void Open(std::string_view presets) {
        Play("preset LevelsCompleted 4");
        Play(presets);
        LaunchToCamp();
        // As after a level battle, which must not decide where a prize leads.
        Ui().SetGameMode(GameMode::Levels_Mode);
        Play("tap camp_Gui.extras_Btn");
    }

    /// The slot whose prize is drawn highest on the gem wheel, which is under its pointer.
    int SlotUnderPointer() {
        auto prizes = Ui().extras_Gui->gemWheel->face->Children();
        // The index among the face's children serves as the slot number, so the children must
        // stand in the order of SpinnerSuperRewards.
        const auto top =
            std::ranges::max_element(prizes, {}, [](const GameObject& prize) { return prize.Position().y; });
        return static_cast<int>(top - prizes.begin());
    }

    Ui_Manager& Ui() { return *Scene().ui_Manager; }
};

TEST_F(Extras, AStoneChestIsDescribedOpenedAndLeadsBack) {
    // With 45 common stones at 40 a chest, one common chest is ready and the epic stones give the
    // second. Opening the common one leaves 45 - 40 = 5 stones and one ready chest.
    Open("preset CommonStones 45\n preset EpicStones 10\n preset TrophiesMax 3000");
    Play(R"(expect text extras_Gui.stoneChestsIndicator_Txt == "2"
            tap extras_Gui.commonChest.info
            expect text chestInfo_Gui.info_Txt lacks "Tier"
            expect text chestInfo_Gui.buyChest_Btn == null
            back
            tap extras_Gui.commonChest.open
            collect
            expect state == "Extras_Gui"
            expect text extras_Gui.commonChest.progress.label == "5/40"
            expect text extras_Gui.stoneChestsIndicator_Txt == "1")");
}

TEST_F(Extras, TheGemWheelTakesItsPriceOrNothing) {
    Open("preset Gems 59");
    Play(R"(tap extras_Gui.spin_Btn
            tap extras_Gui.spinBuy_Btn
            wait 0.3
            expect text info_Gui.info_Txt == "Need more gems!"
            expect saved Gems == 59)");
    // SaveGems adds to the balance: 59 + 1 = 60, exactly the price, so the next tap leaves 0.
    PlayerPrefs_Saves::SaveGems(1);
    Play("tap extras_Gui.spinBuy_Btn\n expect text extras_Gui.gems_Btn == \"0\"");
    EXPECT_THROW(Play("tap extras_Gui.back_Btn"), std::runtime_error) << "the panel takes no presses while it spins";
}

TEST_F(Extras, QuittingDuringASpinKeepsItsPrize) {
    Open("preset Gems 60");
    const auto holdings = [this] {
        return Json{Play("saved Gold"), Play("saved Gems"), Play("saved ArmyValues_Hero_Archer")};
    };
    Json paidForNothing = holdings();
    // The outcome to rule out: the gems are gone and neither gold, gems nor Hero_Archer has
    // changed.
    paidForNothing[1] = 0;
    Play("tap extras_Gui.spin_Btn\n tap extras_Gui.spinBuy_Btn\n quit\n launch\n until Camp_Gui");
    // Shows that the spin was paid for. Without it, a spin that never began would also pass the
    // comparison below.
    EXPECT_NE(Play("saved Gems"), 60);
    EXPECT_NE(holdings(), paidForNothing);
}

TEST_F(Extras, TheGemWheelStopsOnThePrizeThatIsGrantedAndItsTroopLeadsToTheCamp) {
    Open("preset Gems 100000");
    Scene().ui_Manager->spinerManager->time = 0.2f;
    Play("tap extras_Gui.spin_Btn");
    std::set<int> seen;
    // The cap of 200 spins makes a slot that never comes up fail the last check instead of looping
    // forever.
    for (int spin = 0; spin < 200 && seen.size() < SpinerManager::kSegments; ++spin) {
        Play("tap extras_Gui.spinBuy_Btn\n until Extras_Gui");
        const int slot = SlotUnderPointer();
        const Reward& prize = Scene().content.extras.SpinnerSuperRewards.at(slot).spinReward;
        EXPECT_EQ(Ui().rewards_Gui->RewardsStep1TRs.at(0)->icon->sprite, GetRewardSpriteBasedOnID(prize.rewardID));
        Play("collect");

        // The insert stands left of && so that it runs for every slot. Slot 0 leads to the camp on
        // its first win alone, when its troop is new.
        const bool unlocksTroop = seen.insert(slot).second && slot == 0;
        ASSERT_EQ(Play("state"), unlocksTroop ? "Camp_Gui" : "Extras_Gui");
        if (unlocksTroop) Play("wait 1\n tap camp_Gui.closeNewTroop_Btn\n wait 4\n tap camp_Gui.extras_Btn");
    }
    EXPECT_EQ(seen.size(), SpinerManager::kSegments);
}

}  // namespace
}  // namespace muster
