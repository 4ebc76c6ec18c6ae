/*
 * Checks the tools that appear when the game is launched with the developer override: the
 * screenshot key, the copier of level rewards and the tracker of cards from chests. Each test sets
 * its overrides before LaunchToCamp, since they are launch options, and then compares what the
 * tool left behind, a picture file, the level list or the tracker's counts, with values known
 * beforehand.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/render/image_data.h"
#include "progression/chest_manager.h"
#include "progression/level_manager.h"
#include "progression/reward_text.h"
#include "support/game_fixture.h"

namespace muster {
namespace {

using DeveloperTools = GameFixture;

// The first two fields go into the overrides. The others are what is expected: the folder that the
// shot lands in and its size in pixels.
struct ShotSize {
    const char* device;
    const char* orientation;
    const char* folder;
    int width, height;
};

class ScreenshotTool : public GameFixture, public testing::WithParamInterface<ShotSize> {};

TEST_P(ScreenshotTool, TheSpaceBarWritesAShotOfTheDevicesSizeAndLeavesTheScreenAsItWas) {
    const auto [device, orientation, folder, width, height] = GetParam();
    const TempFolder desktop;
    // Points the desktop at a temporary folder before the launch, replacing any value already set,
    // so the shots land where the test can read them.
    setenv("XDG_DESKTOP_DIR", desktop.Path().c_str(), true);
    options.launch.overrides = {"developer=true", std::string("screenshot_device=") + device,
                                std::string("screenshot_orientation=") + orientation};
    LaunchToCamp();
    // A button of the header, which stands still, unlike the hints on the field.
    const auto settingsButton = [this] {
        const Json widgets = Play("widgets");
        // Finds the entry by its id and dereferences the result unchecked, so the button has to be
        // among the listed widgets.
        return *std::ranges::find(widgets, Json("camp_Gui.settings_Btn"), [](const Json& w) { return w["id"]; });
    };
    const Json before = settingsButton();
    Scene().platform.input.KeyDown(Key::Space);
    Play("wait 0.05");

    // The folder starts out empty, so the first shot has number 0.
    const ImageData shot = ImageData::ReadPng(desktop.Path() / folder / "Screenshot_0.png");
    EXPECT_EQ(shot.width, width);
    EXPECT_EQ(shot.height, height);
    // The shot has another size than the window, so the whole entry is compared to show that the
    // layout came back.
    EXPECT_EQ(settingsButton(), before);
}

INSTANTIATE_TEST_SUITE_P(EachDevice, ScreenshotTool,
                         testing::Values(ShotSize{"iPhone65", "Portrait", "iPhone 6.5 Inch", 1242, 2688},
                                         ShotSize{"iPhone65", "Landscape", "iPhone 6.5 Inch", 2688, 1242},
                                         ShotSize{"iPhone55", "Portrait", "iPhone 5.5 Inch", 1242, 2208},
                                         ShotSize{"iPhone55", "Landscape", "iPhone 5.5 Inch", 2208, 1242},
                                         ShotSize{"iPadPro", "Portrait", "iPad Pro", 2048, 2732},
                                         ShotSize{"iPadPro", "Landscape", "iPad Pro", 2732, 2048}));

TEST_F(DeveloperTools, TheCopierReplacesTheRewardsOfAsManyLevelsAsItsFileHolds) {
    const std::filesystem::path file = saves.Path() / "trial.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the launch reads it.
    std::ofstream(file) << R"({"environmentType": "Ice", "chestsTier": "Tier_1", "levels": [
        {"name": "Trial", "idea": "", "formation": ["a"], "army": {"Archer": 1}, "rewards": ["Gems x7"]}]})";
    options.launch.overrides = {"developer=true", "copy_rewards_from=" + file.string()};
    LaunchToCamp();

    const std::vector<LevelValues>& authored = Scene().content.progression.levels.levels;
    const std::vector<LevelValues>& played = Scene().level_Manager->LevelsValues;
    // "Gems x7" is read as the id Gems and the number 7. The file holds one level, so only the
    // first level's rewards change; its grid and the second level's rewards stay as authored.
    EXPECT_EQ(played[0].Rewards, (std::vector<Reward>{{.rewardID = "Gems", .rewardNumber = 7}}));
    EXPECT_EQ(played[0].grid, authored[0].grid);
    EXPECT_EQ(played[1].Rewards.front().rewardID, authored[1].Rewards.front().rewardID);
}

TEST_F(DeveloperTools, TheCardTrackerCountsWhatChestsGiveItsKindAgainstItsTarget) {
    options.launch.overrides = {"developer=true", "track_cards_kind=Archer", "track_cards_level=3"};
    LaunchToCamp();
    ChestManager& chests = *Scene().chestManager;
    EXPECT_EQ(chests.testUnlock.startingLevel, 1);
    // From level 1 to the target level 3 there are two steps, of 2 and 4 cards.
    EXPECT_EQ(chests.testUnlock.cardsNeeded, 2 + 4);

    int archers = 0;
    // Chests are opened until one gives an archer, at most 20, and that chest is still counted to
    // its end.
    for (int chest = 0; chest < 20 && archers == 0; ++chest) {
        for (const RewardItem& item : ReadRewardText(chests.OpenChestByName("Chest_4", 1, false))) {
            if (item.rewardID == "Archer") archers += item.count;
        }
    }
    // With no archers at all, the comparison below would hold at 0 and prove nothing.
    ASSERT_GT(archers, 0);
    EXPECT_EQ(chests.testUnlock.cardsCollected, archers);
    EXPECT_EQ(chests.testUnlock.LevelReached(), archers >= 6);
}

}  // namespace
}  // namespace muster
