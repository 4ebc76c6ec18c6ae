/*
 * Drives a Siege_Manager through a fixture that is also the manager's view, so what the manager
 * reports lands in isOpen and remaining. Kills go in through SetProgress and SetSiegeProgress and
 * are checked as text in the encrypted store, while the cool-down is measured against the
 * fixture's clock, set back from its current time.
 */
#include "engine/store/encrypted_prefs.h"
#include "progression/progression_fixture.h"
#include "progression/progression_views.h"
#include "progression/siege_manager.h"

namespace muster {
namespace {

using namespace std::chrono_literals;

// A garrison of 5 Knights and 3 Archers, 8 troops in all. The two waves differ in size, 4 and 6,
// so that GetWaveCount shows which one is current.
SiegeContent OneSiege() {
    SiegeValues siege;
    siege.nameKey = "Siege_1";
    siege.ArmyLevels = {{"Knight", Army::Knight, 5, {1}}, {"Archer", Army::Archer, 3, {1}}};
    siege.WavesValues = {{WaveDifficulty::Difficulty_1, 4}, {WaveDifficulty::Difficulty_3, 6}};
    siege.Waves = {WaveDifficulty::Difficulty_1, WaveDifficulty::Difficulty_3};
    siege.attackMinutes = 60;
    return {{.skipAdReward = 30}, {siege}};
}

class Sieges : public ProgressionFixture, public SiegeView {
protected:
    // The view and the clock are set before SiegeProgress_Creation, which starts the stored kills
    // at zero for both kinds.
    Sieges() {
        sieges.view = this;
        sieges.timeValidator = &clock;
        sieges.SiegeProgress_Creation();
    }

    void SetAttackOpen(bool open) override { isOpen = open; }
    void SetAttackTimeText(std::chrono::seconds currentTime) override { remaining = currentTime; }
    void SetTimeBuyPriceText() override {}
    void CloseTimeSkipOnReward() override {}
    void SetWavesUI(WaveDifficulty /*difficulty*/) override {}

    SiegeContent content = OneSiege();
    Siege_Manager& sieges = world.Root().Add<Siege_Manager>(content);
    bool isOpen = false;
    std::chrono::seconds remaining{};
};

TEST_F(Sieges, AWavesKillsJoinTheStoredOnesWhateverThoseLookLike) {
    EXPECT_EQ(EncryptedPrefs::GetString("Siege_1"), "Knight:0|Archer:0|");
    // Kills of a kind that the garrison no longer holds, or beyond its count, are kept but take no troop off it.
    const struct {
        const char *before, *after;
        int dead;
    } cases[] = {
        {"Knight:2|Archer:0|", "Knight:2|Archer:1|", 3},
        {"Giant:1|Knight:2|", "Giant:1|Knight:2|Archer:1|", 3},
        {"Knight:9|Archer:1|", "Knight:9|Archer:2|", 7},
        {"Knight:two|Archer|Giant:-4|Goro:99999|", "Knight:0|Archer:1|", 1},
        {"", "Knight:0|Archer:1|", 1},
    };
    // In the third row 9 Knights count as the 5 garrisoned, plus 2 Archers, giving 7. In the
    // fourth, "two" and the missing number read as 0, and the Giant and Goro entries vanish. The
    // Dragon kill leaves no entry in any row.
    for (const auto& [before, after, dead] : cases) {
        EncryptedPrefs::SetString("Siege_1", before);
        sieges.InitProgress();
        sieges.SetProgress("Archer");
        sieges.SetProgress("Dragon");
        sieges.SetSiegeProgress();
        // The second call must add nothing: Archer rises by one, not two.
        sieges.SetSiegeProgress();
        EXPECT_EQ(EncryptedPrefs::GetString("Siege_1"), after);
        EXPECT_EQ(sieges.DeadSiegeArmyCount(0), dead) << before;
        EXPECT_FALSE(sieges.IsSiegeCompleted(0)) << before;
    }
}

TEST_F(Sieges, TheLastWaveSizeRepeats) {
    for (const int size : {4, 6, 6}) {
        EXPECT_EQ(sieges.GetWaveCount(), size);
        sieges.IncreaseWaveIndex();
    }
    sieges.ResetWaveIndex();
    EXPECT_EQ(sieges.GetWaveCount(), 4);
}

TEST_F(Sieges, TheCoolDownRunsOutWithAFallingPrice) {
    // 60 minutes less 10 seconds is 59:50, and the view is told one second less.
    sieges.SetAttackTime(clock.now - 10s);
    EXPECT_FALSE(isOpen);
    EXPECT_EQ(remaining, 59min + 49s);
    EXPECT_EQ(sieges.GetSkipPrice(), 30);

    // Two minutes are left, yet the attack opens between 118.5 and 119.5 seconds later, which is
    // that same second.
    sieges.SetAttackTime(clock.now - 58min);
    EXPECT_EQ(sieges.GetSkipPrice(), 1);
    RunFor(world, 118.5f);
    EXPECT_FALSE(isOpen);
    RunFor(world, 1);
    EXPECT_TRUE(isOpen);
}

TEST_F(Sieges, AVideoShortensOnlyACoolDownThatRuns) {
    sieges.SetAttackTime(clock.now - 10min);
    // Of the 50 minutes left the video takes 30.
    sieges.SkipAttackTimeMinutes();
    EXPECT_EQ(remaining, 20min - 1s);

    sieges.SkipAttackTime();
    // With the cool-down already over, a video must not move the stored time from kMinDate.
    sieges.SkipAttackTimeMinutes();
    EXPECT_TRUE(isOpen);
    EXPECT_EQ(PlayerPrefs_Saves::LoadSiegesAttackTime(), kMinDate);
}

}  // namespace
}  // namespace muster
