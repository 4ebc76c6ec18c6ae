#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace muster {

enum class SaveStore { Plain, Encrypted };
enum class SaveType { Integer, Text, Date };

/// Which start-up step gives a missing key its first value.
enum class SaveCreation { Settings, Saves, Owner };

/// One key of the saves: where it lives, what it holds and what it starts as.
struct SaveKey {
    std::string_view name;
    SaveStore store = SaveStore::Encrypted;
    SaveType type = SaveType::Integer;
    SaveCreation creation = SaveCreation::Saves;
    int initialInt = 0;
    std::string_view initialText;

    bool Exists() const;
    int LoadInt(int fallback = 0) const;
    /// For texts and dates.
    std::string LoadText() const;
    void Save(int value) const;
    void Save(std::string_view text) const;
    /// Stores the initial value, for a date the minimum date, unless the key exists.
    void Create() const;
};

/// A troop kind's saved values are under this prefix followed by the kind's name.
inline constexpr std::string_view kArmyValuesPrefix = "ArmyValues_";
/// The `nameKey` of every siege, under which its progress is saved, starts with this.
inline constexpr std::string_view kSiegeKeyPrefix = "Siege_";

/// Every key with a fixed name, in the order of creation.
std::span<const SaveKey> SaveKeys();

/// The key of that name, troop kinds' and sieges' included. It may refer to `name`, which must outlive it.
std::optional<SaveKey> FindSaveKey(std::string_view name);
/// Likewise, for a name that is known to be a key.
SaveKey GetSaveKey(std::string_view name);

/// Creates the missing keys of one start-up step and flushes the store.
void CreateSaveKeys(SaveCreation step);

}  // namespace muster
