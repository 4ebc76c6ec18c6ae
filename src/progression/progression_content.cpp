/*
 * Turns the JSON data for the campaign, sieges, chests, arena and troop unlocks into one
 * ProgressionContent, and fails at a value that breaks a rule. LoadProgressionContent drives the
 * work: levels and sieges come first, because the unlock lists are checked against how many of
 * them there are. The small readers at the top take the node along with the limits or the name, so
 * that a failure is reported at the field that caused it. Rewards leave LoadReward without a tier;
 * the trophy road sets a chest's tier here, while levels and sieges store a chestsTier beside
 * their rewards.
 */
#include "progression/progression_content.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/core/text.h"
#include "progression/campaign_tools.h"
#include "progression/player_level_manager.h"
#include "progression/reward_text.h"
#include "progression/siege_progress.h"
#include "state/player_prefs_saves.h"
#include "state/troop_kind.h"

namespace muster {
namespace {

/// Far above any sensible amount, and far enough below the limit of an int for sums and products of amounts.
constexpr int kMaxAmount = 1'000'000;

// Both limits are inclusive. Callers that give no maximum get kMaxAmount, which is what keeps the
// later sums of such values within an int.
int ReadInRange(const DataNode& node, int min, int max = kMaxAmount) {
    const int value = node.As<int>();
    if (value < min || value > max) node.Fail(fmt::format("must be from {} to {}", min, max));
    return value;
}

/// Reads a member of an enumeration other than `None`.
template <class E>
E ReadChoice(const DataNode& node) {
    const E value = node.As<E>();
    node.Require(value != E::None, "must not be None");
    return value;
}

// The name comes from a member's key or value, while the node serves to place the error message.
Army KindAt(const DataNode& node, std::string_view name) {
    const std::optional<Army> kind = KindFromName(name);
    if (!kind) node.Fail(fmt::format("names no troop kind: {}", name));
    return *kind;
}

// Chest_Crown is a chest type but is refused here. The random chest of the daily wins does not
// pass through this check, as LoadDailyWin builds that reward itself.
bool CanBeHandedOut(std::string_view rewardID) {
    const std::optional<ChestType> chest = EnumFromName<ChestType>(rewardID);
    return rewardID == RewardsID::RewardIdGold || rewardID == RewardsID::RewardIdGems || KindFromName(rewardID) ||
           (chest && chest != ChestType::Chest_Crown);
}

std::vector<Reward> LoadRewards(const DataNode& list) {
    std::vector<Reward> rewards;
    for (const DataNode& item : list.Items()) rewards.push_back(LoadReward(item));
    return rewards;
}

// The result pairs letters and troop kinds one to one, so a formation can be read without
// ambiguity.
FormationLegend LoadLegend(const DataNode& node) {
    FormationLegend legend;
    for (const auto& [letter, kind] : node.Members()) {
        kind.Require(letter.size() == 1 && letter != ".", "must be named by one letter");
        legend[letter.front()] = ReadChoice<Army>(kind);
    }
    // Counting by kind catches a missing letter and a doubled one alike: if both K and N stood for
    // the same kind, its count would be 2 and the legend would be refused.
    for (const Army kind : AllKinds()) {
        node.Require(std::ranges::count(legend, kind, &FormationLegend::value_type::second) == 1,
                     fmt::format("must have one letter for {}", EnumName(kind)));
    }
    return legend;
}

/// The army of a formation, with the levels that `list` gives; the two must name the same kinds.
std::vector<ArmyValues> LoadLevelArmy(const DataNode& list, const std::vector<GridRecord>& troops,
                                      const TroopRoster& roster) {
    // This pass starts from the written levels and catches a kind that does not stand in the
    // formation. The loop after the grouping goes the other way, from the formation's kinds to
    // their written levels.
    for (const auto& [name, level] : list.Members()) {
        level.Require(std::ranges::count(troops, KindAt(level, name), &GridRecord::army) > 0,
                      "is not in the formation");
    }
    std::vector<ArmyValues> army = SetGridArmyGrouped(troops, roster);
    for (ArmyValues& entry : army) entry.ArmyLevel = {ReadInRange(list[entry.nameID], 1, kMaxTroopLevel)};
    return army;
}

// Levels are numbered by their place in the joined list, so the order of "lands" matters: if the
// first land holds 10 levels, the second begins with level 11. Reordering or inserting lands
// shifts the numbers that the LevelTroops unlocks refer to.
LevelContent LoadLevels(const TroopRoster& roster) {
    const DataNode file = DataNode::Load(DataPath("levels/campaign.json"));
    file.AllowOnly({"lands", "flags", "legend"});
    // These settings are checked one by one before the whole node is converted to FlagSettings, so
    // a zero is reported at its own field.
    for (const char* setting : {"flagRewardTime", "flagBuyReward", "flagBuyPrice", "flagAdReward", "maxAds_Levels"}) {
        ReadInRange(file["flags"][setting], 1);
    }
    LevelContent content{file["flags"].As<FlagSettings>(), LoadLegend(file["legend"]), {}};
    for (const DataNode& name : file["lands"].Items()) {
        const std::string land = DataPath("levels/" + name.As<std::string>() + ".json");
        // Checked before loading, so that a misspelt land is reported at its entry in the campaign
        // file.
        name.Require(std::filesystem::exists(land), "names no land: " + name.As<std::string>());
        const DataNode landFile = DataNode::Load(land);
        std::ranges::move(LoadLand(landFile, content.legend, roster), std::back_inserter(content.levels));
    }
    file["lands"].Require(!content.levels.empty(), "must hold a level");
    return content;
}

// Fills in kind, count and level; LoadSieges completes the entries afterwards with
// SetSiegesArmyValuesAuto.
std::vector<ArmyValues> LoadGarrison(const DataNode& list, const TroopRoster& roster) {
    std::vector<ArmyValues> garrison;
    for (const DataNode& entry : list.Items()) {
        entry.AllowOnly({"kind", "count", "level"});
        const auto kind = ReadChoice<Army>(entry["kind"]);
        // Kills are stored per kind, and Siege_Manager::Survivors subtracts them from each entry
        // of that kind. With two entries of one kind, 5 kills would remove 10 troops.
        entry["kind"].Require(std::ranges::count(garrison, kind, &ArmyValues::army) == 0, "is listed twice");
        entry["kind"].Require(roster[kind].stats.clientStats._speed > 0, "cannot walk out of the gate");
        ArmyValues& troops = garrison.emplace_back();
        troops.army = kind;
        // The upper limit is that of the kill record, since a siege counts as completed when its
        // kills reach these counts.
        troops.armyCount = ReadInRange(entry["count"], 1, SiegeProgress::kMaxKills);
        troops.ArmyLevel = {ReadInRange(entry["level"], 1, kMaxTroopLevel)};
    }
    list.Require(!garrison.empty(), "has no troop");
    return garrison;
}

// The position of a size is its difficulty, and a wave refers to it by that number. With sizes 4,
// 6, 9 and waves 1, 3, 2 the siege sends 4, then 9, then 6 troops, as far as the garrison lasts.
void LoadWaves(const DataNode& node, SiegeValues& siege) {
    const std::vector<DataNode> sizes = node["waveSizes"].Items();
    const int hardest = static_cast<int>(sizes.size());
    node["waveSizes"].Require(hardest >= 1 && hardest <= static_cast<int>(WaveDifficulty::Difficulty_5),
                              "must have one to five sizes");
    for (int i = 0; i < hardest; ++i) {
        siege.WavesValues.push_back({static_cast<WaveDifficulty>(i + 1), ReadInRange(sizes[i], 1)});
    }
    // The limit is the number of sizes given, not five, so with three sizes a wave of difficulty 4
    // is refused for having no size.
    for (const DataNode& wave : node["waves"].Items()) {
        siege.Waves.push_back(static_cast<WaveDifficulty>(ReadInRange(wave, 1, hardest)));
    }
    node["waves"].Require(!siege.Waves.empty(), "must have a wave");
}

SiegeValues LoadSiege(const DataNode& node, const TroopRoster& roster) {
    node.AllowOnly({"nameKey", "displayName", "environmentType", "castle", "garrison", "waveSizes", "waves",
                    "attackMinutes", "chestsTier", "rewards"});
    SiegeValues siege;
    siege.nameKey = node["nameKey"].As<std::string>();
    // The nameKey is also the key under which the siege's kills are saved, so changing it in the
    // data detaches players' saved progress from the siege.
    node["nameKey"].Require(siege.nameKey.starts_with("Siege_"), "must start with Siege_");
    siege.displayName = node["displayName"].As<std::string>();
    siege.environmentType = ReadChoice<EnvironmentType>(node["environmentType"]);
    siege.castle = node["castle"].As<std::string>();
    siege.ArmyLevels = LoadGarrison(node["garrison"], roster);
    LoadWaves(node, siege);
    // Zero is allowed and means no cool-down: the siege is open again at once.
    siege.attackMinutes = ReadInRange(node["attackMinutes"], 0);
    siege.chestsTier = ReadChoice<Tier>(node["chestsTier"]);
    siege.Rewards = LoadRewards(node["rewards"]);
    return siege;
}

// Equal ends are allowed and give a fixed amount; 0 and 0 means none.
std::pair<int, int> ReadRange(const DataNode& node) {
    const auto [min, max] = node.As<std::array<int, 2>>();
    node.Require(0 <= min && min <= max && max <= kMaxAmount, "must be a range of amounts, the smaller first");
    return {min, max};
}

CustomChest LoadChest(const DataNode& node, ChestType type) {
    node.AllowOnly({"cards", "rare", "epic", "legendary", "gold", "gems"});
    CustomChest chest;
    chest.chestType = type;
    chest.totalCards = ReadInRange(node["cards"], 1);
    chest.guaranteedRare = ReadInRange(node["rare"], 0);
    chest.guaranteedEpic = ReadInRange(node["epic"], 0);
    // A chest guarantees at most one legendary card, so the field works as a yes or no.
    chest.guaranteedLegendary = ReadInRange(node["legendary"], 0, 1);
    // The guarantees share the chest's cards: 6 rare, 4 epic and 1 legendary make 11, which a
    // chest of 10 cards cannot hold. The sum cannot overflow, as its parts are at most 1,000,000,
    // 1,000,000 and 1.
    node.Require(chest.guaranteedRare + chest.guaranteedEpic + chest.guaranteedLegendary <= chest.totalCards,
                 "guarantees more cards than it holds");
    std::tie(chest.minGold, chest.maxGold) = ReadRange(node["gold"]);
    std::tie(chest.minGems, chest.maxGems) = ReadRange(node["gems"]);
    return chest;
}

/// A chest that a later tier leaves out is the same as in the tier `below`.
ChestsLevels LoadChestTier(const DataNode& node, int tierId, const ChestsLevels* below) {
    // Names are checked first, because a misspelt chest would otherwise look like one left out,
    // and the tier below would silently take its place.
    for (const auto& [name, chest] : node.Members())
        chest.Require(EnumFromName<ChestType>(name).has_value(), "is no chest");
    ChestsLevels tier;
    for (const ChestType type : EnumValues<ChestType>()) {
        const auto slot = ChestSlot(type);
        // Without a tier below, each chest is read from the node, so the first tier must list them
        // all. A copied chest may itself be a copy from further down. The tierId is set after the
        // choice, since a copy still carries the lower tier's number.
        tier.*slot = below && !node.Has(EnumName(type)) ? below->*slot : LoadChest(node[EnumName(type)], type);
        (tier.*slot).tierId = tierId;
    }
    return tier;
}

// The random slot accepts one fixed text, which keeps the data file readable while the reward
// itself is built here, with its last field true unlike the rewards of LoadReward.
Reward LoadDailyWin(const DataNode& node, bool isRandomChest) {
    if (!isRandomChest) return LoadReward(node);
    node.Require(node.As<std::string>() == "Random x1", "must be \"Random x1\", the next chest of the sequence");
    return {RewardsID::RewardIdRandom, Tier::None, 1, true};
}

RewardTrophies LoadRoadEntry(const std::string& threshold, const DataNode& node) {
    const int trophies = ParseInt(threshold).value_or(-1);
    // Text that is no number becomes -1 and fails. Comparing with the number written back also
    // refuses other spellings, such as "0100" for 100, so one threshold has one name.
    node.Require(trophies >= 0 && threshold == std::to_string(trophies), "must be named by a trophy count");
    Reward reward = LoadReward(node);
    // The tier follows from the entry's own threshold, not from the trophies the player holds when
    // claiming it.
    if (IsChestID(reward.rewardID)) reward.rewardTier = PlayerLevel_Manager::TierOfTrophies(trophies);
    return {"Trophy_" + threshold, reward, trophies};
}

// The kind's name serves both as the entry's id and as the reward's id, by which
// RewardsTroops_Manager finds the kind again. The reward is a single card.
RewardTroop MakeUnlock(Army kind, RewardTroopSystem system, int targetIndex) {
    const std::string name(EnumName(kind));
    return {name, system, targetIndex, 0, {name, Tier::None, 1, false}};
}

// Targets count from 1 up to and including lastTarget. RewardsTroops_Manager subtracts 1 to index
// the sieges and levels, so a target of 0 or beyond the last would miss the list.
std::vector<RewardTroop> LoadUnlockList(const DataNode& node, RewardTroopSystem system, int lastTarget) {
    std::vector<RewardTroop> unlocks;
    for (const auto& [name, target] : node.Members()) {
        unlocks.push_back(MakeUnlock(KindAt(target, name), system, ReadInRange(target, 1, lastTarget)));
    }
    return unlocks;
}

}  // namespace

Reward LoadReward(const DataNode& text) {
    const auto written = text.As<std::string>();
    // Searching from the end splits at the last " x". In "Gold x250" it is found at 4, so the
    // count starts at 6 and the id is the first 4 characters.
    const std::size_t times = written.rfind(" x");
    // A missing separator and an unreadable count both become 0, which the next check refuses.
    // That check must stay ahead of the cut below, which relies on the separator having been
    // found.
    const int number = times == std::string::npos ? 0 : ParseInt(written.substr(times + 2)).value_or(0);
    text.Require(number >= 1 && number <= kMaxAmount, "must be a reward id and a count, as in \"Gold x250\"");
    const std::string rewardID = written.substr(0, times);
    text.Require(CanBeHandedOut(rewardID), "is not gold, gems, a chest or a troop kind");
    return {rewardID, Tier::None, number, false};
}

std::vector<LevelValues> LoadLand(const DataNode& file, const FormationLegend& legend, const TroopRoster& roster) {
    file.AllowOnly({"environmentType", "chestsTier", "levels"});
    std::vector<LevelValues> levels;
    for (const DataNode& node : file["levels"].Items()) {
        // An "idea" is accepted as a note in the data but is not carried into LevelValues.
        node.AllowOnly({"name", "idea", "formation", "army", "rewards"});
        // The formation is read once and gives both the stored grid and the grouped army, so the
        // two cannot disagree. Environment and chest tier come from the land, and its levels share
        // them.
        const std::vector<GridRecord> troops = ReadFormation(node["formation"], legend, roster);
        levels.push_back({.name = node["name"].As<std::string>(),
                          .grid = WriteGrid(troops),
                          .environmentType = ReadChoice<EnvironmentType>(file["environmentType"]),
                          .ArmyLevels = LoadLevelArmy(node["army"], troops, roster),
                          .Rewards = LoadRewards(node["rewards"]),
                          .chestsTier = ReadChoice<Tier>(file["chestsTier"])});
    }
    // Runs once the land's levels are complete, as it works on the whole list.
    SetLevelsArmyValuesAuto(levels, roster);
    return levels;
}

SiegeContent LoadSieges(const DataNode& file, const TroopRoster& roster) {
    file.AllowOnly({"settings", "sieges"});
    for (const char* setting : {"skipAdReward", "maxAds_Sieges"}) ReadInRange(file["settings"][setting], 1);
    SiegeContent content{file["settings"].As<SiegeSettings>(), {}};
    for (const DataNode& node : file["sieges"].Items()) {
        SiegeValues siege = LoadSiege(node, roster);
        // Two sieges with one nameKey would share one saved kill record. The check has to precede
        // the move below, which empties the siege's strings.
        node["nameKey"].Require(std::ranges::count(content.sieges, siege.nameKey, &SiegeValues::nameKey) == 0,
                                "is another siege's too");
        content.sieges.push_back(std::move(siege));
    }
    file["sieges"].Require(!content.sieges.empty(), "must hold a siege");
    SetSiegesArmyValuesAuto(content.sieges, roster);
    return content;
}

ChestContent LoadChests(const DataNode& file) {
    file.AllowOnly({"sequence", "tiers"});
    ChestContent content;
    const std::vector<DataNode> tiers = file["tiers"].Items();
    file["tiers"].Require(tiers.size() == content.tiers.size(), "must have five tiers");
    // Tiers must be read in ascending order, because a tier takes its missing chests from the
    // finished one before it. Index 0 becomes tierId 1.
    for (int i = 0; i < std::ssize(tiers); ++i) {
        content.tiers[i] = LoadChestTier(tiers[i], i + 1, i > 0 ? &content.tiers[i - 1] : nullptr);
    }

    auto& amounts = content.sequence.amounts;
    file["sequence"].AllowOnly({"Chest_1", "Chest_2", "Chest_3", "Chest_4", "Chest_5", "Chest_6"});
    // An amount's index is the numeric value of its ChestType, so reordering that enumeration
    // changes which field fills which slot.
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        amounts[i] = ReadInRange(file["sequence"][EnumName(static_cast<ChestType>(i))], 0);
    }
    // Single chests may have an amount of 0, but a sequence of zeros would have nothing to hand
    // out.
    file["sequence"].Require(std::reduce(amounts.begin(), amounts.end()) > 0, "must hold a chest");
    return content;
}

ArenaContent LoadArenaRewards(const DataNode& file) {
    file.AllowOnly({"dailyWins", "trophyRoad"});
    ArenaContent content;
    const std::vector<DataNode> wins = file["dailyWins"].Items();
    file["dailyWins"].Require(wins.size() == PlayerPrefs_Saves::RewardsReceivedMax, "must have five rewards");
    for (int i = 0; i < std::ssize(wins); ++i) {
        // One fixed position holds the random chest; the other entries are read as ordinary
        // rewards.
        content.dailyWins.push_back(LoadDailyWin(wins[i], i == Arena_Manager::kRandomChestIndex));
    }
    for (const auto& [threshold, node] : file["trophyRoad"].Members()) {
        content.trophyRoad.push_back(LoadRoadEntry(threshold, node));
    }
    return content;
}

// The counts must come from the same content the unlocks will be applied to. Arena targets are
// trophies and so have no list to be checked against.
TroopUnlocks LoadTroopUnlocks(const DataNode& file, int levelCount, int siegeCount) {
    file.AllowOnly({"ArenaTroops", "SiegeTroops", "LevelTroops", "SpinTroops"});
    TroopUnlocks unlocks;
    unlocks.ArenaTroops = LoadUnlockList(file["ArenaTroops"], RewardTroopSystem::ArenaSystem, kMaxAmount);
    unlocks.SiegeTroops = LoadUnlockList(file["SiegeTroops"], RewardTroopSystem::SiegeSystem, siegeCount);
    unlocks.LevelTroops = LoadUnlockList(file["LevelTroops"], RewardTroopSystem::LevelSystem, levelCount);
    for (const DataNode& kind : file["SpinTroops"].Items()) {
        // Wheel troops belong to no numbered place, so their target is 0.
        unlocks.SpinTroops.push_back(MakeUnlock(ReadChoice<Army>(kind), RewardTroopSystem::SpinSystem, 0));
    }
    return unlocks;
}

ProgressionContent LoadProgressionContent(const TroopRoster& roster) {
    ProgressionContent content;
    content.levels = LoadLevels(roster);
    content.sieges = LoadSieges(DataNode::Load(DataPath("sieges.json")), roster);
    content.chests = LoadChests(DataNode::Load(DataPath("chests.json")));
    content.arena = LoadArenaRewards(DataNode::Load(DataPath("arena_rewards.json")));
    content.unlocks =
        LoadTroopUnlocks(DataNode::Load(DataPath("unlocks.json")), static_cast<int>(content.levels.levels.size()),
                         static_cast<int>(content.sieges.sieges.size()));
    return content;
}

}  // namespace muster
