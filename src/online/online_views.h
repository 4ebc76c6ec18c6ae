#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/army.h"

namespace muster {

inline constexpr std::string_view kErrorInfo = "An Error occurred. Please try again.";
inline constexpr std::string_view kNameTakenInfo = "Username is taken.";

/// How the online services speak to the player.
class OnlineMessages {
public:
    /// The info toast, low on the screen and without an icon.
    virtual void ShowServerInfo(std::string_view text) = 0;
    virtual void OpenNotification(std::string_view text) = 0;

protected:
    ~OnlineMessages() = default;
};

/// What the match search asks of the arena panel.
class ArenaView {
public:
    virtual void CloseSearchBattle(bool disconnect) = 0;
    virtual void SetArenaBattle(const std::string& gridEnemy, const std::vector<ArmyValues>& armyLevels) = 0;
    virtual void SetArenaGamePanel(int enemyLevel, int trophiesEnemy, const std::string& nameEnemy) = 0;
    /// The stored trophy counts have changed.
    virtual void RefreshTrophies() = 0;

protected:
    ~ArenaView() = default;
};

/// What the name registration asks of the name form.
class NameView {
public:
    virtual void RegisterUserName() = 0;
    virtual void SetStateBlockPanel(bool state) = 0;

protected:
    ~NameView() = default;
};

/// One ranked player, as the game server describes them. The army has not been checked.
struct LeaderboardEntry {
    /// Places risen since the last ranking; negative for a fall.
    int positionChange = 0;
    int level = 0;
    std::string name;
    int trophies = 0;
    std::string grid;
    std::string armyLevels;
};

/// What the leaderboard query asks of its panel.
class LeaderboardView {
public:
    virtual void SetLeaderBoardGlobalValues(const std::vector<LeaderboardEntry>& ranking) = 0;
    virtual void StopAnimationLeaderBoard(bool succeeded) = 0;

protected:
    ~LeaderboardView() = default;
};

/// What the backend's messages ask of the menus.
class BackendView {
public:
    virtual void SetStateBlockPanel(bool state) = 0;
    virtual void HideUsernamePanel() = 0;
    /// The best trophy count may have risen.
    virtual void RefreshTrophyRoad() = 0;
    virtual void SetStoneChests() = 0;
    virtual void SetUpgradeCardPanel() = 0;
    virtual void CheckCanAttackSiege() = 0;
    /// Takes a level-up that is due and applies the player level's values.
    virtual void RefreshPlayerLevel() = 0;

protected:
    ~BackendView() = default;
};

}  // namespace muster
