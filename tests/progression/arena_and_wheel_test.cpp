/*
 * Checks claims on the trophy road and the turning of the two prize wheels, with each fixture
 * acting as the manager's view and keeping what it is told. The road test starts from a saved
 * string and reads the string back, while the wheel test runs the world's frames past the end of
 * each spin.
 */
#include "progression/arena_manager.h"
#include "progression/progression_fixture.h"
#include "progression/progression_views.h"
#include "progression/rewards_troops_manager.h"
#include "progression/spiner_manager.h"

namespace muster {
namespace {

class TrophyRoad : public ProgressionFixture, public TrophyRoadView {
protected:
    void SetRewardTrophiesMarks(int roadIndex, bool claimed, bool claimable) override {
        marks = {roadIndex, claimed, claimable};
    }

    std::tuple<int, bool, bool> marks;
};

TEST_F(TrophyRoad, KeepsItsClaimsAndTakesInNewEntries) {
    PlayerPrefs_Saves::SaveRewardsTrophies("Trophy_50|unlocked.Retired|unlocked.");
    TroopUnlocks unlocks;
    unlocks.ArenaTroops = {{"", RewardTroopSystem::ArenaSystem, 300, 0, {"Ballista", Tier::None, 1}}};
    Arena_Manager arena({{}, {{"Trophy_50", {}, 50}, {"Trophy_100", {}, 100}}});
    RewardsTroops_Manager troops(unlocks);
    // The managers point at each other, and both links are set before the road is built from
    // trophy entries and troop rewards.
    troops.arena_Manager = &arena;
    arena.rewardsTroops_Manager = &troops;
    arena.view = this;

    arena.ArenaRewardsTrophies_Creation();
    EXPECT_TRUE(arena.IsRewardTrophiesUnlocked("Trophy_50"));
    EXPECT_FALSE(arena.IsRewardTrophiesUnlocked("Ballista_ID"));

    // `Retired` is no longer on the road but keeps its place in the save, and new entries go
    // behind it. Ballista, at 300 trophies after 50 and 100, has road index 2.
    arena.UnlockRewardTrophies("Ballista_ID");
    EXPECT_EQ(PlayerPrefs_Saves::LoadRewardsTrophies(),
              "Trophy_50|unlocked.Retired|unlocked.Trophy_100|locked.Ballista_ID|unlocked.");
    EXPECT_EQ(marks, std::tuple(2, true, false));
}

class Wheels : public ProgressionFixture, public WheelView {
protected:
    void GetSpinnerReward(bool isAd) override { prizes.push_back(isAd); }

    std::vector<bool> prizes;
};

TEST_F(Wheels, EachRestsOnItsDrawnSegmentBeforeThePrizeIsGiven) {
    auto& wheels = world.Root().Add<SpinerManager>();
    wheels.view = this;
    wheels.spiner = &world.Create("Gem wheel");
    wheels.spiner_ad = &world.Create("Video wheel");

    // Segment 5 comes twice running on one wheel, so a spin must also end right when it starts
    // from its target.
    for (const auto& [isAd, segment] : {std::pair{false, 2}, {true, 4}, {false, 5}, {false, 5}, {true, 0}}) {
        prizes.clear();
        wheels.RotateSpiner(isAd, segment);
        RunFor(world, wheels.time - 0.5f);
        EXPECT_TRUE(prizes.empty());
        RunFor(world, 1);
        EXPECT_EQ(prizes, std::vector{isAd});

        const Vec3 up = (isAd ? wheels.spiner_ad : wheels.spiner)->localRotation * kUp;
        // Segment 4 rests at 240 degrees. Comparing turned up vectors makes full turns drop out.
        EXPECT_LT(glm::distance(up, Euler({0, 0, 60 * segment}) * kUp), 1e-3f);
    }
}

}  // namespace
}  // namespace muster
