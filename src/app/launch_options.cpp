/*
 * Binds the command line to a LaunchOptions, whose present values serve as the defaults. The
 * parser writes through references, so the struct must stay alive until parsing is done.
 */
#include "app/launch_options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/core/text.h"

namespace muster {

namespace {

// An empty XDG_DATA_HOME counts as unset. With HOME at /home/me the result is then
// /home/me/.local/share; without HOME it lies below the working folder.
std::filesystem::path UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return dataHome;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share";
}

void ReadSize(const std::string& text, LaunchOptions& options) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // A wrong number of sides or an unreadable number becomes 0, which the range test below
        // rejects: "1280x720" passes, while "1280" and "ax720" fail.
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < 64 || pixels > 8192) throw CLI::ValidationError("--size", "must be WxH, each from 64 to 8192");
        return pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

}  // namespace

void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    // Set before parsing, so that --saves replaces it when given.
    options.saves = UserDataFolder() / "musterfield";
    commandLine.add_option("--saves", options.saves, "The folder of the saves")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options); }, "The screen's size (1280x720)")
        ->type_name("WxH");
    commandLine.add_option("--seed", options.seed, "Seeds the random generators")->type_name("N");
    // Each --set takes a single value, so several overrides need the flag repeated, and the words
    // after one are not swallowed.
    commandLine.add_option("--set", options.overrides, "Overrides a key of data/settings.json")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
}

}  // namespace muster
