#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/checks/content_checks.h"
#include "app/game_content.h"
#include "engine/core/settings.h"
#include "engine/net/url.h"
#include "engine/store/prefs_cipher.h"
#include "online/game_server/server_info.h"
#include "online/packages_manager.h"
#include "ui/developer/screen_shots_manager.h"

namespace muster {
namespace {

/// Reads a setting's value as the game does, and fails at it where the game could not use it.
using FormCheck = void (*)(const DataNode& value, const GameContent& content);

struct SettingForm {
    std::string_view key;
    FormCheck check;
};

void Flag(const DataNode& value, const GameContent&) {
    value.As<bool>();
}

template <int least, int most>
void Whole(const DataNode& value, const GameContent&) {
    const int number = value.As<int>();
    value.Require(number >= least && number <= most, fmt::format("must be from {} to {}", least, most));
}

void Seconds(const DataNode& value, const GameContent&) {
    value.Require(value.As<float>() > 0, "must be a number of seconds above 0");
}

void SecondsOrNone(const DataNode& value, const GameContent&) {
    value.Require(value.As<float>() >= 0, "must be a number of seconds, 0 or more");
}

template <class E>
void Choice(const DataNode& value, const GameContent&) {
    value.As<E>();
}

void Text(const DataNode& value, const GameContent&) {
    value.As<std::string>();
}

/// A piece of an address, which may be empty.
void AddressPart(const DataNode& value, const GameContent&) {
    const auto text = value.As<std::string>();
    value.Require(std::ranges::all_of(text, [](unsigned char c) { return std::isgraph(c); }),
                  "must hold no blanks or control characters");
}

bool IsScheme(std::string_view text) {
    const auto isSchemeCharacter = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, isSchemeCharacter);
}

/// What the system opens, such as market://details?id= or https://example.com; it may end where a name is added.
void AppAddress(const DataNode& value, const GameContent& content) {
    AddressPart(value, content);
    const auto text = value.As<std::string>();
    const std::size_t end = text.find("://");
    value.Require(end != text.npos && IsScheme(std::string_view(text).substr(0, end)),
                  "must be an address such as market://details?id=");
}

/// A page that the browser shows.
void WebPage(const DataNode& value, const GameContent&) {
    const auto text = value.As<std::string>();
    value.Require(Url::Parse("https", text) || Url::Parse("http", text),
                  "must be a web address such as https://musterfield.example");
}

/// The site whose date header gives network time.
void TimeSite(const DataNode& value, const GameContent&) {
    value.Require(Url::Parse("http", value.As<std::string>()).has_value(),
                  "must be an address such as http://127.0.0.1:11117/");
}

/// HOST or HOST:PORT, as the backend's login address takes it.
void HostAndPort(const DataNode& value, const GameContent&) {
    const auto text = value.As<std::string>();
    value.Require(text.find('/') == text.npos && Url::Parse("ws", "ws://" + text),
                  "must be a host with an optional port, such as 127.0.0.1:11118");
}

void Host(const DataNode& value, const GameContent&) {
    value.Require(IsHost(value.As<std::string>()), "must be a host name or address, such as 127.0.0.1");
}

template <std::size_t length>
void CipherPart(const DataNode& value, const GameContent&) {
    CipherSettings::ReadPart(value, length);
}

/// The level that the level editor opens, or 0 for none.
void LevelNumber(const DataNode& value, const GameContent& content) {
    const int number = value.As<int>();
    const auto levels = std::ssize(content.progression.levels.levels);
    value.Require(number >= 0 && number <= levels, fmt::format("must be a level's number, from 1 to {}, or 0", levels));
}

/// A file of levels whose rewards replace the campaign's, or nothing.
void LevelsFile(const DataNode& value, const GameContent& content) {
    const auto file = value.As<std::string>();
    if (file.empty()) return;
    std::error_code error;
    value.Require(std::filesystem::is_regular_file(file, error), "names no file that can be read: " + file);
    LoadLand(DataNode::Load(file), content.progression.levels.legend, content.troops);
}

/// Every key that the game reads, in the order of data/settings.json. Each form reads the value as the type that the
/// game's own `Settings::Get` asks for, so that no setting that passed here can fail where it is used.
constexpr SettingForm kForms[] = {
    {"developer", Flag},
    {"test_scene", Flag},
    {"setLevels", Flag},
    {"editLevel", LevelNumber},
    {"refreshGridSize", Flag},
    {"skip_tutorial", Flag},
    {"copy_rewards_from", LevelsFile},
    {"track_cards_kind", Choice<Army>},
    {"track_cards_level", Whole<0, kMaxTroopLevel>},
    {"screenshot_device", Choice<Resolutions>},
    {"screenshot_orientation", Choice<Orientation>},
    {"screenshot_transparent", Flag},
    {"screenshot_auto", Flag},
    {"screenshot_interval", SecondsOrNone},

    {"video_seconds", Seconds},
    {"video_fails", Flag},

    {"website_url", WebPage},
    {"facebook_url", WebPage},
    {"twitter_url", WebPage},
    {"time_url", TimeSite},
    {"backend_login_host", HostAndPort},
    {"backend_debug", Flag},
    {"game_server_host", Host},
    {"region", Choice<ServerRegion>},
    {"isTestServer", Flag},
    {"isTestRoom", Flag},
    {"isLocal", Flag},
    {"local_server_port", Whole<1, 65535>},
    {"playOnline", Flag},
    {"version", Text},
    {"game_server_timeout", Seconds},
    {"opponent_timeout", Seconds},

    {"whichStore", Choice<App_Stores>},
    {"AmazonBundle", AddressPart},
    {"GoogleBundle", AddressPart},
    {"AppleShareSuffix", AddressPart},
    {"AmazonShareSuffix", AddressPart},
    {"AmazonUrlRate", AppAddress},
    {"GoogleUrlRate", AppAddress},
    {"IOSUrlRate", AppAddress},
    {"AmazonUrlShare", AppAddress},
    {"GoogleUrlShare", AppAddress},
    {"IOSUrlShare", AppAddress},

    {"cipher_key", CipherPart<CipherSettings::kKeyLength>},
    {"salt_text", CipherPart<CipherSettings::kSaltLength>},
    {"salt_int", CipherPart<CipherSettings::kSaltLength>},
    {"salt_float", CipherPart<CipherSettings::kSaltLength>},
    {"salt_bool", CipherPart<CipherSettings::kSaltLength>},
};

const SettingForm* FormOf(std::string_view key) {
    const auto found = std::ranges::find(kForms, key, &SettingForm::key);
    return found == std::end(kForms) ? nullptr : &*found;
}

}  // namespace

void CheckSettings(const GameContent& content) {
    const DataNode& file = Settings::File();
    for (const SettingForm& form : kForms) form.check(file[form.key], content);
    for (const auto& [key, value] : file.Members()) value.Require(FormOf(key) != nullptr, "is not a setting");
    for (const auto& [key, value] : Settings::Overrides().Members()) {
        const SettingForm* form = FormOf(key);
        value.Require(form != nullptr, "is not a setting");
        form->check(value, content);
    }
}

}  // namespace muster
