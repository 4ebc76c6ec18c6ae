#include "state/saved_forms.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <fmt/core.h>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/store/prefs_cipher.h"
#include "state/army.h"
#include "state/save_keys.h"

namespace muster {

namespace {

constexpr std::size_t kStoredKeyLength = 40;
/// How many of the sieges named with a number the game knows the keys of, far more than its content holds.
constexpr int kNumberedSieges = 100;

bool IsStoredKey(std::string_view key) {
    return key.size() == kStoredKeyLength && std::ranges::all_of(key, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

std::optional<SaveKey> PlainKey(std::string_view name) {
    const std::optional<SaveKey> key = FindSaveKey(name);
    return key && key->store == SaveStore::Plain ? key : std::nullopt;
}

bool OpensAs(SaveType type, const std::string& text) {
    switch (type) {
        case SaveType::Integer: return ParseInt(text).has_value();
        case SaveType::Date: return ParseDate(text).has_value();
        case SaveType::Text: return IsUtf8Text(text);
    }
    return false;
}

}  // namespace

StoredForms SavedForms() {
    // The type of each encrypted key of a fixed name, by its stored key. Those of the troop kinds and the sieges are
    // texts.
    auto types = std::make_shared<std::map<std::string, SaveType, std::less<>>>();
    const CipherSettings& settings = PrefsCipher::Current().settings;
    for (const SaveKey& key : SaveKeys()) {
        if (key.store != SaveStore::Encrypted) continue;
        const std::string& salt = key.type == SaveType::Integer ? settings.intSalt : settings.textSalt;
        types->emplace(PrefsCipher::StoredKey(salt, key.name), key.type);
    }
    // Every stored key that the game writes under a name that it knows before its content: those of a fixed name, those
    // of the troop kinds and those of sieges named as the content names them, with a number, under any salt. Made only
    // when a rescue asks, since a sound start never does.
    auto written = std::make_shared<std::optional<std::set<std::string, std::less<>>>>();
    const auto isWritten = [written, settings](std::string_view key) {
        if (PlainKey(key)) return true;
        if (!*written) {
            std::vector<std::string> names;
            for (const SaveKey& known : SaveKeys()) names.emplace_back(known.name);
            for (const Army army : EnumValues<Army>()) {
                if (army != Army::None) names.push_back(fmt::format("{}{}", kArmyValuesPrefix, EnumName(army)));
            }
            for (int siege = 0; siege <= kNumberedSieges; ++siege)
                names.push_back(fmt::format("{}{}", kSiegeKeyPrefix, siege));
            auto& keys = written->emplace();
            for (const std::string& name : names) {
                for (const std::string* salt :
                     {&settings.textSalt, &settings.intSalt, &settings.floatSalt, &settings.boolSalt})
                    keys.insert(PrefsCipher::StoredKey(*salt, name));
            }
        }
        return (*written)->contains(key);
    };
    return {
        .isKey = [](std::string_view key) { return IsStoredKey(key) || PlainKey(key).has_value(); },
        .opens =
            [types](std::string_view key, const PreferenceValue& value) {
                const auto* text = std::get_if<std::string>(&value);
                if (const std::optional<SaveKey> plain = PlainKey(key)) {
                    return plain->type == SaveType::Integer ? std::holds_alternative<int>(value)
                                                            : text && IsUtf8Text(*text);
                }
                if (!text) return false;
                const std::optional<std::string> opened = PrefsCipher::Current().Decipher(*text);
                if (!opened) return false;
                // The empty text is stored as it is, for a key of any type.
                const auto known = types->find(key);
                return opened->empty() || OpensAs(known == types->end() ? SaveType::Text : known->second, *opened);
            },
        .isWritten = isWritten,
    };
}

}  // namespace muster
