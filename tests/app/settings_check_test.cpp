/*
 * Runs the settings check on altered copies of the shipped settings.json and compares the
 * complaints. The platform, the game content and the parsed file are made once and shared by the
 * tests, so a case never changes the shared file but works on a copy from With. Check turns that
 * copy back into text, builds the settings from it together with any overrides, and runs
 * CheckSettings. A complaint names its source first, "settings.json" or "--set", and then the key.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/checks/content_checks.h"
#include "app/game_content.h"
#include "app/platform.h"
#include "engine/core/paths.h"

namespace muster {
namespace {

using nlohmann::ordered_json;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The settings check on the shipped settings.json, changed, with the shipped content.
class SettingsCheck : public testing::Test {
protected:
    static void SetUpTestSuite() {
        platform = new Platform(LaunchOptions());
        content = new GameContent();
        std::ifstream file(DataPath("settings.json"));
        // The ordered form keeps the keys in the order of the file, also when it is written out
        // again.
        shipped = new ordered_json(ordered_json::parse(file));
    }

    static void TearDownTestSuite() {
        // Freed in the reverse of the order of creation, so the platform outlives the content.
        delete shipped;
        delete content;
        delete platform;
    }

    /// Runs the check on `file`, as settings.json, with `overrides`.
    static void Check(const ordered_json& file, const std::vector<std::string>& overrides = {}) {
        // CheckSettings is not handed these settings, so they must exist before it is called and
        // live until it returns. Writing the JSON out and parsing it again sends a changed value
        // through the same parser as the text of a file.
        const Settings settings(DataNode::Parse(file.dump(), "settings.json"), overrides);
        CheckSettings(*content);
    }

    static ordered_json With(std::string_view key, ordered_json value) {
        ordered_json file = *shipped;
        // A key that the file lacks is added, which is how the misspelt "regoin" gets in.
        file[key] = std::move(value);
        return file;
    }

    static inline Platform* platform = nullptr;
    static inline GameContent* content = nullptr;
    static inline ordered_json* shipped = nullptr;
};

TEST_F(SettingsCheck, RefusesEveryKeyOfTheFileThatIsNoValueNamingTheFileAndTheKey) {
    // The unchanged file must pass, or the refusals below would prove nothing about the changes.
    EXPECT_NO_THROW(Check(*shipped));
    for (const auto& [key, value] : shipped->items()) {
        // An object is not a valid value for any setting, so this one change suits every key, and
        // a setting added to the file later is covered without a new case.
        EXPECT_THAT([&] { Check(With(key, ordered_json::object())); },
                    ThrowsMessage<DataError>(HasSubstr("settings.json: " + key + ": must be")));
    }
}

TEST_F(SettingsCheck, RefusesWhatTheGameCouldNotUseInTheFile) {
    // Numbers are tried just outside their range where it has a fixed end: ports 0 and 65536 for 1
    // to 65535, and card level 14 for 0 to 13. Complaints are matched as parts of the message, so
    // an entry can stop early, as the one for level 999 does before the highest level, which
    // depends on the content.
    const struct {
        const char* key;
        ordered_json value;
        const char* complaint;
    } cases[] = {
        {"whichStore", "Googl", R"(whichStore: "Googl" is none of Amazon, Google, IOS)"},
        {"region", "Asia", R"(region: "Asia" is none of USA, EU)"},
        {"track_cards_kind", "Wizard", R"(track_cards_kind: "Wizard" is none of None, Archer)"},
        {"local_server_port", 0, "local_server_port: must be from 1 to 65535"},
        {"local_server_port", 65536, "local_server_port: must be from 1 to 65535"},
        {"local_server_port", 9933.5, "local_server_port: must be a whole number"},
        {"track_cards_level", 14, "track_cards_level: must be from 0 to 13"},
        {"editLevel", 999, "editLevel: must be a level's number, from 1 to "},
        {"editLevel", -1, "editLevel: must be a level's number"},
        {"video_seconds", 0, "video_seconds: must be a number of seconds above 0"},
        {"opponent_timeout", -5, "opponent_timeout: must be a number of seconds above 0"},
        {"game_server_timeout", 1e30, "game_server_timeout: must be from"},
        {"screenshot_interval", -1, "screenshot_interval: must be a number of seconds, 0 or more"},
        {"developer", "true", "developer: must be true or false"},
        {"cipher_key", "short", "cipher_key: must be 32 bytes long"},
        {"salt_int", "123456789", "salt_int: must be 8 bytes long"},
        {"time_url", "ftp://127.0.0.1/", "time_url: must be an address such as http://"},
        {"backend_login_host", "127.0.0.1:0", "backend_login_host: must be a host with an optional port"},
        {"backend_login_host", "127.0.0.1/login", "backend_login_host: must be a host with an optional port"},
        {"game_server_host", "two words", "game_server_host: must be a host name or address"},
        {"website_url", "musterfield.example", "website_url: must be a web address"},
        {"GoogleUrlRate", "details?id=", "GoogleUrlRate: must be an address such as"},
        {"AmazonBundle", "example musterfield", "AmazonBundle: must hold no blanks"},
        {"copy_rewards_from", "/nowhere/levels.json", "copy_rewards_from: names no file that can be read"},
        {"regoin", "EU", "regoin: is not a setting"},
    };
    // Each case changes one key of an otherwise good file, so no other key can draw the complaint.
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Check(With(each.key, each.value)); },
                    ThrowsMessage<DataError>(HasSubstr(std::string("settings.json: ") + each.complaint)))
            << each.key;
    }
    // A missing key needs a file of its own, since With can only set values. Here the whole
    // message is compared, and not just a part of it.
    ordered_json lacking = *shipped;
    lacking.erase("region");
    EXPECT_THAT([&] { Check(lacking); }, ThrowsMessage<DataError>("settings.json: lacks the field \"region\""));
}

TEST_F(SettingsCheck, ChecksEachOverrideAlikeAndNamesIt) {
    // Overrides arrive as text: "many" is no whole number at all, while "0" is read as one and
    // then falls outside the range.
    const struct {
        const char* override;
        const char* complaint;
    } cases[] = {
        {"whichStore=Googl", R"(--set: whichStore: "Googl" is none of Amazon, Google, IOS)"},
        {"local_server_port=0", "--set: local_server_port: must be from 1 to 65535"},
        {"local_server_port=many", "--set: local_server_port: must be a whole number"},
        {"developer=yes", "--set: developer: must be true or false"},
        {"time_url=127.0.0.1", "--set: time_url: must be an address such as http://"},
        {"regoin=EU", "--set: regoin: is not a setting"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Check(*shipped, {each.override}); }, ThrowsMessage<DataError>(HasSubstr(each.complaint)))
            << each.override;
    }
    // Odd values that the game can use.
    EXPECT_NO_THROW(Check(*shipped, {"version=1002", "AppleShareSuffix=0012", "editLevel=3", "track_cards_level=13",
                                     "video_seconds=0.25", "local_server_port=65535", "AmazonUrlRate=store://app?p=",
                                     "backend_login_host=[::1]:80", "game_server_host=::1"}));
}

TEST_F(SettingsCheck, BlamesTheFileAndNotTheOverrideWhenTheFileIsBroken) {
    // Both overrides carry good values for the very keys that are broken in the file. The
    // complaint must still name the file, so an override does not hide a broken entry.
    for (const char* key : {"time_url", "local_server_port"}) {
        EXPECT_THAT(
            [&] { Check(With(key, ordered_json::object()), {"time_url=http://127.0.0.1:1/", "local_server_port=2"}); },
            ThrowsMessage<DataError>(HasSubstr(std::string("settings.json: ") + key + ": must be")));
    }
}

}  // namespace
}  // namespace muster
