/*
 * Carries the playthrough from sitting to sitting and holds the touch helpers that the other steps
 * use. PlayToTheEnd moves the session's clock, and PlaySitting launches the game, spends, fights,
 * checks the goals and quits. Launch and ReturnToCamp both end at the camp, where the steps that
 * open a panel expect to begin. Touches go through TapIfShown, which reports a press that cannot
 * land, or through Tap, which throws for it.
 */
#include "playthrough/scripted_player.h"

#include <algorithm>

#include "army/army_manager.h"
#include "engine/gui/inspection.h"
#include "progression/level_manager.h"
#include "progression/player_level_manager.h"
#include "progression/siege_manager.h"
#include "state/player_prefs_saves.h"

namespace muster::playthrough {

using namespace std::chrono_literals;

bool ScriptedPlayer::PlayToTheEnd(int days) {
    const auto firstDay = std::chrono::floor<std::chrono::days>(session.Now());
    for (; diary.day <= days; ++diary.day) {
        for (const std::chrono::hours hour : {8h, 13h, 19h}) {
            // Day 1 is the first day itself, hence the subtraction: its first sitting is at
            // firstDay plus 8 hours.
            const DateTime sitting = firstDay + std::chrono::days(diary.day - 1) + hour;
            // A sitting takes game time too and may run past the start of the next one. The wait
            // is then zero, as the clock must not go back.
            session.Skip(std::max(sitting - session.Now(), 0s));
            PlaySitting();
            if (hasFinished) return true;
        }
    }
    return false;
}

void ScriptedPlayer::PlaySitting() {
    Launch();
    SpinWheels();
    GrowArmy();
    PlayLevels();
    AttackSieges();
    PlayArena();
    // The goals are read from the running scene's managers, so this has to come before the quit.
    hasFinished = HasFinished();
    Do("quit");
}

bool ScriptedPlayer::HasFinished() {
    const MainScene& scene = Scene();
    const std::pair<const char*, bool> goals[] = {
        {"every level", scene.level_Manager->LevelsCompleted()},
        {"every siege", scene.siege_Manager->SiegesCompleted()},
        {"every kind", scene.army_Manager->GetArmyAvailable().size() == kKindCount},
        {"the Ice arena", PlayerLevel_Manager::TierOfTrophies(PlayerPrefs_Saves::LoadTrophiesMax()) == Tier::Tier_5},
    };
    // Every goal is visited before the verdict, so that those reached are noted while others are
    // still open.
    for (const auto& [goal, isReached] : goals) {
        if (isReached) diary.NoteMilestone(goal);
    }
    return std::ranges::all_of(goals, [](const auto& goal) { return goal.second; });
}

void ScriptedPlayer::Launch() {
    Do("launch");
    Do("wait 0.5");
    if (Do("state") == "Startup") TapIfShown("LoadingScene.ok_Btn");
    Do("until Camp_Gui");
    Do("wait 1");
}

void ScriptedPlayer::Restart() {
    Do("quit");
    Launch();
}

Widget& ScriptedPlayer::Named(const std::string& id) {
    // A new id gets an empty handle here, and any handle that tests false is looked up again
    // before use.
    Handle<Widget>& widget = widgets[id];
    if (!widget) widget = FindWidget(id);
    if (!widget) throw std::runtime_error("there is no widget " + id);
    return *widget;
}

void ScriptedPlayer::Tap(const std::string& id) {
    if (!TapIfShown(id)) throw std::runtime_error("a press would not reach " + id);
}

bool ScriptedPlayer::TapIfShown(Widget& widget) {
    // Scrolling comes first because it can move the widget, and the press point must be where the
    // widget ends up.
    ScrollIntoView(widget);
    const std::optional<Vec2> point = PressPoint(widget);
    if (!point) return false;
    session.Tap(*point);
    session.Wait(0.25);
    return true;
}

// Presses whichever of the two continue buttons can be reached, until neither can. With no rewards
// on show it does nothing.
void ScriptedPlayer::Collect() {
    while (TapIfShown("rewards_Gui.continueRewardSteps_Btn") || TapIfShown("rewards_Gui.continueRewardStepsChests_Btn"))
        continue;
}

void ScriptedPlayer::ReturnToCamp() {
    constexpr int kDeepestMenu = 4;
    // Goes back at most four times and stops as soon as the camp shows. The expectation after the
    // loop covers the case where four were not enough.
    for (int depth = 0; depth < kDeepestMenu && Do("state") != "Camp_Gui"; ++depth) Do("back");
    Do("expect state == \"Camp_Gui\"");

    // The camera flies off to a new troop's camp; at the next start it takes in all of them again.
    if (TapIfShown("camp_Gui.closeNewTroop_Btn")) Restart();
}

}  // namespace muster::playthrough
