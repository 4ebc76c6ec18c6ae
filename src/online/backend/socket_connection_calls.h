#pragma once

#include <string>

#include "online/backend/sockets_connection.h"

namespace muster {

/// Every request that the backend takes. None waits for its reply, and one made while no socket is open is lost.
class SocketConnectionCalls {
public:
    using Text = const std::string&;

    static void ResetUser(Text userId);
    static void RegisterUser(Text name, Text countryName, Text countrytCode);
    static void LoginUser(Text id);
    static void GetUserInfo(Text useId);
    static void SetUserNickname(Text nickname);

    static void SetArmyDatav2(Text armyId, Text dataJson);
    /// Sends nothing when the backend already has that army selected.
    static void SelectArmy(Text armyId);

    static void SetSiegeData(Text dataJson);
    static void GetSiegeCountdownTime();
    static void StartSiegeCountdown();
    static void SiegeCountdownReset(int gems);
    static void SiegeCountdownDecrease(int minutes);

    static void StartChallenge();
    static void CompleteChallenge(Text challengeSerial, Text result);
    static void CancelFight();

    static void AddCoins(int Coins);
    static void AddGems(int Gems);
    /// `troopsIds` counts cards by troop name. Sends nothing when there is nothing to add.
    static void AddReward(int coins, int gems, int stones_common, int stones_rare, int stones_epic,
                          int stones_legendary, const CardCounts& troopsIds);
    static void PurchaseEndurance(int extraEndurance, int gems);

    static void UpgradeTroop(Text TroopId, Text method);
    static void UnlockTroop(Text TroopId);

    static void GetTime();
    static void GetUsers();
    static void GetGameData();
    static void GetAllData();
    static void GetPlayerData();

    static void GetAllTimeLeaderboard();
    static void GetByCountryLeaderboard(Text country_code);
    static void GetGuildLeaderboard(Text guildId);

    /// `rewards` counts cards by troop id, `rewardsIds` by troop name. Neither sends a chest without cards.
    static void PurchaseChest(Text _chest_id, const CardCounts& rewards);
    static void OpenChest(Text _chest_id, int coins, const CardCounts& rewardsIds);

    /// Armies and fights stay on the device, so these three send nothing.
    static void SetArmyData(Text /*armyId*/, Text /*dataJson*/) {}
    static void StartFight() {}
    static void CompleteFight(Text /*fightId*/, Text /*result*/) {}
};

}  // namespace muster
