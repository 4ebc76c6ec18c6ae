#pragma once

#include <fmt/core.h>

#include <map>
#include <string>

#include "engine/gui/widget.h"
#include "playtest/commands.h"
#include "playtest/play_session.h"
#include "playthrough/diary.h"

namespace muster::playthrough {

/// Plays the game from a fresh install the way a steady player would: three sittings a day, never buying with money
/// or skipping a wait. It reads what the panels show from the managers, but acts only by touches and the back key.
/// It throws when a touch that it expects to work does not.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(playtest::PlaySession& session) : session(session) {}

    /// Plays until every level and siege is won, the last arena reached and every kind unlocked. False if `days` pass
    /// first.
    bool PlayToTheEnd(int days);

    /// Launches the game, spends what there is to spend on the army, fights in each open mode, and quits.
    void PlaySitting();

    const Diary& GetDiary() const { return diary; }

private:
    template <class... Args>
    playtest::Json Do(fmt::format_string<Args...> command, Args&&... args) {
        return RunCommand(session, fmt::format(command, std::forward<Args>(args)...));
    }
    MainScene& Scene() { return *session.Running().Main(); }
    Widget& Named(const std::string& id);
    void Tap(const std::string& id);
    bool TapIfShown(const std::string& id) { return TapIfShown(Named(id)); }
    bool TapIfShown(Widget& widget);
    void Collect();
    void Launch();
    void Restart();
    void ReturnToCamp();
    bool HasFinished();

    // Fighting, in fighting.cpp.
    void PlayLevels();
    void FightLevel(int index);
    void AttackSieges();
    void PlayArena();
    void OpenArena();
    void ClaimTrophyRoad();
    void SitThroughBattle();

    // Growing the army, in growing.cpp.
    void GrowArmy();
    void OpenStoneChests();
    void SpinWheels();
    bool Spin(const std::string& button);
    void BuyChests();
    void UpgradeTroops();
    void FieldArmy();

    playtest::PlaySession& session;
    Diary diary;
    /// Looking a widget up by its id takes longer than a second of battle.
    std::map<std::string, Handle<Widget>> widgets;
    /// The defeats at the next level, after each of which it tries another mix of troops.
    int setbacks = 0;
    bool hasFinished = false;
};

}  // namespace muster::playthrough
