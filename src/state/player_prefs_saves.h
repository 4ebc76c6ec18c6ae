#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "state/army.h"
#include "state/save_keys.h"

namespace muster {

/// A troop kind's saved values.
struct SavedArmyValues {
    int level = 1;
    int cards = 0;
    bool available = false;

    /// Reads "level|cards|True"; nothing if the text has another form. The level is held to those that exist.
    static std::optional<SavedArmyValues> Parse(std::string_view text);
    std::string Text() const;
};

/// `a + b`, stopping at the limits of 32 bits.
int SaturatingAdd(int a, int b);

/// The player's progress, read from the store at each use (docs/saves.md). No save flushes: whoever writes calls
/// `PlayerPrefs::Save` afterwards. A missing or unreadable value loads as 0, the empty text or the minimum date.
class PlayerPrefs_Saves {
public:
    static constexpr char LastDayResetPVP[] = "LastDayReset";
    /// The ids of the three army slots.
    static constexpr char LoadGrid1[] = "LoadGrid1";
    static constexpr char LoadGrid2[] = "LoadGrid2";
    static constexpr char LoadGrid3[] = "LoadGrid3";
    /// How many arena wins a day are rewarded.
    static constexpr int RewardsReceivedMax = 5;
    static constexpr int maxLevelsFlags = 10;
    /// A testing switch: `LoadGrid` returns two full ranks of knights.
    static inline bool returnCustomGrid = false;

    /// Gives every missing key its first value, and flushes.
    static void Saves_Creation();
    static int GetMaxFlags() { return maxLevelsFlags; }

    // These saves add their argument, which is negative to spend. Nothing stops a sum from going below zero.
    static int LoadPlayerLevel() { return GetSaveKey("PlayerLevel").LoadInt(); }
    static void SavePlayerLevel(int amount) { Add("PlayerLevel", amount); }
    static int LoadExp() { return GetSaveKey("Exp").LoadInt(); }
    static void SaveExp(int amount) { Add("Exp", amount); }
    static int LoadGems() { return GetSaveKey("Gems").LoadInt(); }
    static void SaveGems(int amount) { Add("Gems", amount); }
    static int LoadGold() { return GetSaveKey("Gold").LoadInt(); }
    static void SaveGold(int amount) { Add("Gold", amount); }
    static int LoadCommonStones() { return GetSaveKey("CommonStones").LoadInt(); }
    static void SaveCommonStones(int amount) { Add("CommonStones", amount); }
    static int LoadRareStones() { return GetSaveKey("RareStones").LoadInt(); }
    static void SaveRareStones(int amount) { Add("RareStones", amount); }
    static int LoadEpicStones() { return GetSaveKey("EpicStones").LoadInt(); }
    static void SaveEpicStones(int amount) { Add("EpicStones", amount); }
    static int LoadLegendaryStones() { return GetSaveKey("LegendaryStones").LoadInt(); }
    static void SaveLegendaryStones(int amount) { Add("LegendaryStones", amount); }
    static int LoadLevelsFlags() { return GetSaveKey("LevelsFlags").LoadInt(); }
    static void SaveLevelsFlags(int amount) { Add("LevelsFlags", amount); }
    static int LoadRewardsReceived() { return GetSaveKey("RewardsReceived").LoadInt(); }
    static void SaveRewardsReceived(int amount) { Add("RewardsReceived", amount); }
    static int LoadStones(Rarity rarity);
    static void SaveStones(Rarity rarity, int amount);

    // These keep the greater of their argument and the stored value.
    static int LoadLevelsCompleted() { return GetSaveKey("LevelsCompleted").LoadInt(); }
    static void SaveLevelsCompleted(int count) { KeepMaximum("LevelsCompleted", count); }
    static int LoadSiegesCompleted() { return GetSaveKey("SiegesCompleted").LoadInt(); }
    static void SaveSiegesCompleted(int count) { KeepMaximum("SiegesCompleted", count); }
    static int LoadTrophiesMax() { return GetSaveKey("TrophiesMax").LoadInt(); }
    static void SaveTrophiesMax(int count) { KeepMaximum("TrophiesMax", count); }

    // All the others overwrite.
    static void SaveTrophiesMax_Server(int value) { GetSaveKey("TrophiesMax").Save(value); }
    static void ResetRewardsReceived() { GetSaveKey("RewardsReceived").Save(0); }
    static int LoadTrophies() { return GetSaveKey("Trophies").LoadInt(); }
    static void SaveTrophies(int value) { GetSaveKey("Trophies").Save(value); }
    static int LoadFlagRunTime() { return GetSaveKey("FlagRunTime").LoadInt(); }
    static void SaveFlagRunTime(int value) { GetSaveKey("FlagRunTime").Save(value); }
    static int LoadChestSequenceIndex() { return GetSaveKey("ChestSequenceIndex").LoadInt(); }
    static void SaveChestSequenceIndex(int value) { GetSaveKey("ChestSequenceIndex").Save(value); }
    static int LoadTutorialStep() { return GetSaveKey("TutorialStep").LoadInt(); }
    static void SaveTutorialStep(int value) { GetSaveKey("TutorialStep").Save(value); }
    static int LoadAdsWatchedLevels() { return LoadDailyCount("AdsWatchedLevels"); }
    static void SaveAdsWatchedLevels(int value) { GetSaveKey("AdsWatchedLevels").Save(value); }
    static int LoadAdsWatchedSieges() { return LoadDailyCount("AdsWatchedSieges"); }
    static void SaveAdsWatchedSieges(int value) { GetSaveKey("AdsWatchedSieges").Save(value); }
    static int LoadAdsWatchedSpiner() { return LoadDailyCount("AdsWatchedSpiner"); }
    static void SaveAdsWatchedSpiner(int value);

    static std::string LoadChestSequence() { return GetSaveKey("ChestSequence").LoadText(); }
    static void SaveChestSequence(std::string_view text) { GetSaveKey("ChestSequence").Save(text); }
    static std::string LoadPvPCode() { return GetSaveKey("PvPCode").LoadText(); }
    static void SavePvPCode(std::string_view text) { GetSaveKey("PvPCode").Save(text); }
    static std::string LoadRewardsTrophies() { return GetSaveKey("RewardsTrophies").LoadText(); }
    static void SaveRewardsTrophies(std::string_view text) { GetSaveKey("RewardsTrophies").Save(text); }
    static bool RewardsTrophiesHasKey() { return GetSaveKey("RewardsTrophies").Exists(); }

    static DateTime LoadSiegesAttackTime() { return LoadDate("SiegesAttackTime"); }
    static void SaveSiegesAttackTime(DateTime date) { SaveDate("SiegesAttackTime", date); }
    static DateTime LoadQuitTime() { return LoadDate("QuitTime"); }
    static void SaveQuitTime(DateTime date) { SaveDate("QuitTime", date); }
    static DateTime LoadLastDateWatchedAds() { return LoadDate("LastDateWatchedAds"); }
    static void SaveLastDateWatchedAds(DateTime date) { SaveDate("LastDateWatchedAds", date); }
    static DateTime LoadLastDayResetPVP() { return LoadDate(LastDayResetPVP); }
    static void SaveLastDayResetdPVP(DateTime date) { SaveDate(LastDayResetPVP, date); }

    static bool LoadRunOnlyOnce() { return LoadFlag("RunOnlyOnce"); }
    static void SaveRunOnlyOnce(bool flag) { GetSaveKey("RunOnlyOnce").Save(flag ? 1 : 0); }
    static bool LoadFacebookReward() { return LoadFlag("FacebookReward"); }
    static void SaveFacebookReward(bool flag) { GetSaveKey("FacebookReward").Save(flag ? 1 : 0); }
    static bool LoadTwitterReward() { return LoadFlag("TwitterReward"); }
    static void SaveTwitterReward(bool flag) { GetSaveKey("TwitterReward").Save(flag ? 1 : 0); }
    static bool LoadTermsAccepted() { return LoadFlag("TermsAccepted"); }
    static void SaveTermsAccepted(bool flag) { GetSaveKey("TermsAccepted").Save(flag ? 1 : 0); }
    static void CreateTermsAccepted() { GetSaveKey("TermsAccepted").Create(); }
    static bool LoadAccountCreated() { return LoadFlag("AccountCreated"); }
    static void SaveAccountCreated() { GetSaveKey("AccountCreated").Save(1); }

    /// The id of the selected army slot; the first slot's when the stored id is none of the three.
    static std::string LoadGridID();
    static void SaveGridID(std::string_view gridID) { GetSaveKey("GridID").Save(gridID); }
    /// The grid text in the selected slot, without any record that cannot be read.
    static std::string LoadGrid();
    static void SaveGrid(std::string_view grid);

    /// Stores a kind's starting values unless it has values already.
    static void InitArmyValues(Army army, int startLevel, int startCards, bool available);
    static std::string LoadArmyValues(Army army);
    static void SaveArmyValues(Army army, std::string_view text);

private:
    static void Add(std::string_view key, int amount);
    static void KeepMaximum(std::string_view key, int count);
    static bool LoadFlag(std::string_view key) { return GetSaveKey(key).LoadInt() == 1; }
    /// A day's count of videos, which is never below none whatever the store holds.
    static int LoadDailyCount(std::string_view key) { return std::max(GetSaveKey(key).LoadInt(), 0); }
    static DateTime LoadDate(std::string_view key);
    static void SaveDate(std::string_view key, DateTime date);
};

}  // namespace muster
