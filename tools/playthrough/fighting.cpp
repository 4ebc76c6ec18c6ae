// The scripted player's battles.

#include "playthrough/scripted_player.h"
#include "progression/arena_manager.h"
#include "progression/level_manager.h"
#include "progression/siege_manager.h"
#include "state/player_prefs_saves.h"
#include "ui/ui_manager.h"

namespace muster::playthrough {
namespace {

constexpr int kDefeatsPerSitting = 3;
constexpr int kArenaMatchesPerSitting = 6;

}  // namespace

void ScriptedPlayer::PlayLevels() {
    // Runs until no flags are left; defeats change what is fought, not when the sitting ends.
    for (int defeats = 0; PlayerPrefs_Saves::LoadLevelsFlags() > 0;) {
        const int next = Scene().level_Manager->GetTargetLevel();
        // With no more heart for the next level, it replays the one before for its stones.
        if (defeats == kDefeatsPerSitting || Scene().level_Manager->LevelsCompleted()) {
            // Replays are neither noted in the diary nor counted as defeats. The maximum keeps the
            // index at 0 when the first level is still the target.
            FightLevel(std::max(next - 1, 0));
            continue;
        }
        FightLevel(next);
        // Asks about the index read before the fight, since a win can move the target on.
        const bool won = Scene().level_Manager->IsLevelCompleted(next);
        diary.NoteLevel(Scene(), next, won);
        defeats += won ? 0 : 1;
        // Unlike `defeats`, which adds up over this call, this counts defeats in a row. Defeat,
        // defeat, win, defeat leaves `defeats` at 3 and `setbacks` at 1.
        setbacks = won ? 0 : setbacks + 1;
        GrowArmy();
    }
    GrowArmy();
}

void ScriptedPlayer::FightLevel(int index) {
    Tap("camp_Gui.levels_Btn");
    Do("wait 0.6");
    Tap(fmt::format("levels_Gui.LevelButtons[{}]", index));
    Tap("levels_Gui.inspect_Btn");
    Tap("levels_Gui.battle_Btn");
    SitThroughBattle();
    ReturnToCamp();
}

// Shared by levels, sieges and the arena. It starts once a battle has been launched and ends with
// the rewards collected, but leaves the way back to the camp to the caller.
void ScriptedPlayer::SitThroughBattle() {
    Do("until Results_Gui 900");
    Do("wait 1.5");
    // The popup does not come up after every battle, and it has to be gone before the button
    // beneath is pressed.
    TapIfShown("rate_Gui.closeRate_Btn");
    Tap("results_Gui.continue_Btn");
    Collect();
}

void ScriptedPlayer::AttackSieges() {
    if (Scene().level_Manager->CountLevelsCompleted() < Ui_Manager::siegeCompletedLevels) return;
    // Goes on to the next siege after each win and stops at the first defeat.
    for (bool won = true; won && !Scene().siege_Manager->SiegesCompleted();) {
        const int siege = Scene().siege_Manager->GetTargetSiege();
        Tap("camp_Gui.siege_Btn");
        // Without an inspect button there is nothing to attack now, so it leaves with no try
        // noted.
        if (!TapIfShown("siege_Gui.inspect_Btn")) return ReturnToCamp();
        Tap("siege_Gui.battle_Btn");
        SitThroughBattle();
        ReturnToCamp();
        won = Scene().siege_Manager->IsSiegeCompleted(siege);
        diary.NoteSiege(Scene(), siege, won);
        GrowArmy();
    }
}

void ScriptedPlayer::PlayArena() {
    if (Scene().siege_Manager->CountSiegesCompleted() < Ui_Manager::arenaCompletedSieges) return;
    // Plays the full number of matches whatever their results, then claims rewards and grows the
    // army once for all of them.
    for (int match = 0; match < kArenaMatchesPerSitting; ++match) {
        OpenArena();
        Tap("arena_Gui.searchBattle_Btn");
        SitThroughBattle();
        ReturnToCamp();
    }
    ClaimTrophyRoad();
    GrowArmy();
}

void ScriptedPlayer::OpenArena() {
    Tap("camp_Gui.arena_Btn");
    // The name is asked for only in this state; otherwise the arena is taken to be open already.
    if (Do("state") != "Username") return;
    Tap("arena_Gui.usernameInputField");
    Do("type Steady");
    Tap("arena_Gui.username_Btn");
    Do("until Arena_Gui");
}

void ScriptedPlayer::ClaimTrophyRoad() {
    const std::vector<RewardTrophies> road = Scene().arena_Manager->RewardsTrophies;
    for (std::size_t i = 0; i < road.size(); ++i) {
        // Compared with the saved maximum of trophies: with 40, rewards at 10 and 30 are due and
        // one at 60 is passed over.
        if (road[i].rewardTrophies > PlayerPrefs_Saves::LoadTrophiesMax()) continue;
        if (Scene().arena_Manager->IsRewardTrophiesUnlocked(road[i].saveID)) continue;
        // Opened anew for each reward, because every claim ends back at the camp.
        OpenArena();
        Tap(fmt::format("arena_Gui.RewardsTrophiesRects[{}].claim_Btn", i));
        Collect();
        ReturnToCamp();
    }
}

}  // namespace muster::playthrough
