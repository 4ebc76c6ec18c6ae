/*
 * Maps each piece of progress to a key in the store and converts between its stored form and the
 * type that callers use. Sums and maxima load the old value before they write, so each such save
 * depends on what the store holds at that moment. Grids go through the selected slot, which
 * `SelectedGridKey` looks up again on each call.
 */
#include "state/player_prefs_saves.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "state/army_text.h"
#include "state/debugger_vesk.h"

namespace muster {

namespace {

// The enumerator's name is part of the key, so renaming a rarity would cut players off from the
// stones they have saved.
std::string StonesKey(Rarity rarity) {
    return fmt::format("{}Stones", EnumName(rarity));
}

std::string ArmyValuesKey(Army army) {
    return fmt::format("{}{}", kArmyValuesPrefix, EnumName(army));
}

SaveKey SelectedGridKey() {
    const std::string gridID = PlayerPrefs_Saves::LoadGridID();
    if (gridID == PlayerPrefs_Saves::LoadGrid2) return GetSaveKey("Grid2");
    if (gridID == PlayerPrefs_Saves::LoadGrid3) return GetSaveKey("Grid3");
    return GetSaveKey("Grid1");
}

// Two ranks at x = 8 and x = 7, each with z from -8 to 8: 34 knights in all.
std::string CustomGrid() {
    std::vector<GridRecord> records;
    for (const int x : {8, 7}) {
        for (int z = -8; z <= 8; ++z) records.push_back({{x, z}, Army::Knight});
    }
    return WriteGrid(records);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

}  // namespace

// Fields after the third are ignored. "0|5|true" gives level 1, 5 cards and available, while
// "2|x|True" gives nothing.
std::optional<SavedArmyValues> SavedArmyValues::Parse(std::string_view text) {
    const auto fields = Split(text, '|');
    if (fields.size() < 3) return std::nullopt;
    const std::optional<int> level = ParseInt(fields[0]);
    const std::optional<int> cards = ParseInt(fields[1]);
    const std::optional<bool> available = ParseBool(fields[2]);
    if (!level || !cards || !available) return std::nullopt;
    return SavedArmyValues{std::clamp(*level, 1, kMaxTroopLevel), *cards, *available};
}

std::string SavedArmyValues::Text() const {
    return fmt::format("{}|{}|{}", level, cards, available ? "True" : "False");
}

int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, where it cannot overflow: 2147483647 + 1 is clamped back to
    // 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

void PlayerPrefs_Saves::Saves_Creation() {
    CreateSaveKeys(SaveCreation::Saves);
}

int PlayerPrefs_Saves::LoadStones(Rarity rarity) {
    return rarity == Rarity::None ? 0 : GetSaveKey(StonesKey(rarity)).LoadInt();
}

void PlayerPrefs_Saves::SaveStones(Rarity rarity, int amount) {
    if (rarity != Rarity::None) Add(StonesKey(rarity), amount);
}

void PlayerPrefs_Saves::SaveAdsWatchedSpiner(int value) {
    DebuggerVesk::Log(fmt::format("Set WatchedSpiner{}", value));
    GetSaveKey("AdsWatchedSpiner").Save(value);
}

std::string PlayerPrefs_Saves::LoadGridID() {
    const std::string gridID = GetSaveKey("GridID").LoadText();
    return gridID == LoadGrid2 || gridID == LoadGrid3 ? gridID : LoadGrid1;
}

std::string PlayerPrefs_Saves::LoadGrid() {
    // Reading and rewriting the text is what drops the bad records. The testing switch affects
    // loading alone, so saving a grid loaded under it overwrites the selected slot with the
    // knights.
    return returnCustomGrid ? CustomGrid() : WriteGrid(ReadGrid(SelectedGridKey().LoadText()).records);
}

void PlayerPrefs_Saves::SaveGrid(std::string_view grid) {
    SelectedGridKey().Save(grid);
}

void PlayerPrefs_Saves::InitArmyValues(Army army, int startLevel, int startCards, bool available) {
    // Only the key's presence counts, so a stored text that `Parse` would reject is kept too.
    if (GetSaveKey(ArmyValuesKey(army)).Exists()) return;
    SaveArmyValues(army, SavedArmyValues{startLevel, startCards, available}.Text());
}

std::string PlayerPrefs_Saves::LoadArmyValues(Army army) {
    return GetSaveKey(ArmyValuesKey(army)).LoadText();
}

void PlayerPrefs_Saves::SaveArmyValues(Army army, std::string_view text) {
    GetSaveKey(ArmyValuesKey(army)).Save(text);
}

void PlayerPrefs_Saves::Add(std::string_view key, int amount) {
    const SaveKey saved = GetSaveKey(key);
    saved.Save(SaturatingAdd(saved.LoadInt(), amount));
}

void PlayerPrefs_Saves::KeepMaximum(std::string_view key, int count) {
    const SaveKey saved = GetSaveKey(key);
    // A missing key loads as 0, so a count of 0 or less does not create it.
    if (count > saved.LoadInt()) saved.Save(count);
}

DateTime PlayerPrefs_Saves::LoadDate(std::string_view key) {
    return ParseDate(GetSaveKey(key).LoadText()).value_or(kMinDate);
}

void PlayerPrefs_Saves::SaveDate(std::string_view key, DateTime date) {
    GetSaveKey(key).Save(FormatDate(date));
}

}  // namespace muster
