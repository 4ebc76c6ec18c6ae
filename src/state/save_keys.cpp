/*
 * Keeps one table that decides, for each key of a fixed name, which store holds it, its type, its
 * first value and the start-up step that creates it. Callers look a key up by name and load or
 * save through the returned `SaveKey`, which sends the call to the plain or the encrypted store.
 * At start-up, a pass over the table handles the rows of one step at a time. Names with the troop
 * or siege prefix have no row: their key is made on lookup, and no pass here creates them.
 */
#include "state/save_keys.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/store/encrypted_prefs.h"
#include "engine/store/player_prefs.h"
#include "state/player_prefs_saves.h"
#include "state/player_prefs_settings.h"

namespace muster {

namespace {

using enum SaveStore;
using enum SaveType;

constexpr SaveCreation kSettings = SaveCreation::Settings;
constexpr SaveCreation kSaves = SaveCreation::Saves;
constexpr SaveCreation kOwner = SaveCreation::Owner;

// Fields left out take the defaults of `SaveKey`: created with the saves, starting at 0 or the
// empty text. Moving a row to the other store would hide the values that players already have,
// since a key reads from one store only.
constexpr SaveKey kKeys[] = {
    {"Name", Plain, Text, kOwner},
    {PlayerPrefs_Settings::TroopCanvasVisibility, Plain, Text, kSettings, 0, PlayerPrefs_Settings::AllVisible},
    {PlayerPrefs_Settings::OrderBySetUp, Plain, Text, kSettings, 0, "Rarity"},
    {"SoundSetUp", Plain, Integer, kSettings, 1},
    {"MusicSetUp", Plain, Integer, kSettings, 1},

    {"Grid1", Encrypted, Text},
    {"Grid2", Encrypted, Text},
    {"Grid3", Encrypted, Text},
    {"GridID", Plain, Text, kSaves, 0, PlayerPrefs_Saves::LoadGrid1},
    {"PlayerLevel", Encrypted, Integer, kSaves, 1},
    {"Exp", Encrypted, Integer},
    {"Gems", Encrypted, Integer},
    {"Gold", Encrypted, Integer},
    {"CommonStones", Encrypted, Integer},
    {"RareStones", Encrypted, Integer},
    {"EpicStones", Encrypted, Integer},
    {"LegendaryStones", Encrypted, Integer},
    {"RewardsReceived", Encrypted, Integer},
    {"LevelsCompleted", Encrypted, Integer},
    {"LevelsFlags", Encrypted, Integer, kSaves, PlayerPrefs_Saves::maxLevelsFlags},
    {"FlagRunTime", Encrypted, Integer},
    {"SiegesCompleted", Encrypted, Integer},
    {"SiegesAttackTime", Encrypted, Date},
    {"RunOnlyOnce", Plain, Integer, kSaves, 1},
    {"FacebookReward", Plain, Integer, kSaves, 1},
    {"TwitterReward", Plain, Integer, kSaves, 1},
    {"QuitTime", Encrypted, Date},
    {"ChestSequence", Encrypted, Text},
    {"ChestSequenceIndex", Encrypted, Integer},
    {"Trophies", Encrypted, Integer},
    {"TrophiesMax", Encrypted, Integer},
    {"PvPCode", Encrypted, Text},
    {"AccountCreated", Encrypted, Integer},
    {PlayerPrefs_Saves::LastDayResetPVP, Encrypted, Date},
    {"LastDateWatchedAds", Encrypted, Date},
    {"AdsWatchedLevels", Encrypted, Integer},
    {"AdsWatchedSieges", Encrypted, Integer},
    {"AdsWatchedSpiner", Encrypted, Integer},
    {"TutorialStep", Plain, Integer, kSaves, -1},

    {"TermsAccepted", Plain, Integer, kOwner},
    {"RewardsTrophies", Encrypted, Text, kOwner},
    {"PlayerId", Plain, Text, kOwner},
    {"sentPlayState", Plain, Integer, kOwner},
};

}  // namespace

bool SaveKey::Exists() const {
    return store == Plain ? PlayerPrefs::HasKey(name) : EncryptedPrefs::HasKey(name);
}

// Passes on the caller's fallback, not `initialInt`: `PlayerLevel` starts at 1, yet a bare
// `LoadInt()` hands the store 0.
int SaveKey::LoadInt(int fallback) const {
    return store == Plain ? PlayerPrefs::GetInt(name, fallback) : EncryptedPrefs::GetInt(name, fallback);
}

std::string SaveKey::LoadText() const {
    return store == Plain ? PlayerPrefs::GetString(name) : EncryptedPrefs::GetString(name);
}

// The caller must match the key's type, which isn't checked here.
void SaveKey::Save(int value) const {
    store == Plain ? PlayerPrefs::SetInt(name, value) : EncryptedPrefs::SetInt(name, value);
}

void SaveKey::Save(std::string_view text) const {
    store == Plain ? PlayerPrefs::SetString(name, text) : EncryptedPrefs::SetString(name, text);
}

void SaveKey::Create() const {
    if (Exists()) return;
    switch (type) {
        case Integer: return Save(initialInt);
        case Text: return Save(initialText);
        // Dates are stored as text, and the row's initial fields play no part.
        case Date: return Save(FormatDate(kMinDate));
    }
}

std::span<const SaveKey> SaveKeys() {
    return kKeys;
}

std::optional<SaveKey> FindSaveKey(std::string_view name) {
    if (const auto* key = std::ranges::find(kKeys, name, &SaveKey::name); key != std::end(kKeys)) return *key;
    // The suffix isn't checked: `Siege_7` gets an encrypted text key here, while `SiegesCompleted`
    // lacks the underscore and is found by its row.
    if (name.starts_with(kArmyValuesPrefix) || name.starts_with(kSiegeKeyPrefix)) {
        return SaveKey{name, Encrypted, Text, kOwner};
    }
    return std::nullopt;
}

SaveKey GetSaveKey(std::string_view name) {
    // Throws `std::bad_optional_access` for a name that has neither a row nor a known prefix.
    return FindSaveKey(name).value();
}

void CreateSaveKeys(SaveCreation step) {
    for (const SaveKey& key : kKeys) {
        if (key.creation == step) key.Create();
    }
    PlayerPrefs::Save();
}

}  // namespace muster
