/*
 * Works out where the game's files and its cache lie, and lists files below a folder. Data and
 * asset paths both start from the install folder, which is found once from the program's own
 * place.
 */
#include "engine/core/paths.h"

#include <SDL_filesystem.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace muster {

namespace {

namespace fs = std::filesystem;

const fs::path& InstallFolder() {
    static const fs::path folder = [] {
        const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
        // A program in /opt/game/bin/ gives /opt/game/. Without a base path from SDL, the parent
        // of the working directory is used.
        return (fs::path(programFolder ? programFolder.get() : ".") / "..").lexically_normal();
    }();
    return folder;
}

}  // namespace

std::string DataPath(std::string_view relative) {
    // Resolves links once, so paths stay the same when data is a link.
    static const fs::path folder = fs::weakly_canonical(InstallFolder() / "data");
    return folder / relative;
}

std::string AssetPath(std::string_view relative) {
    return InstallFolder() / "assets" / relative;
}

std::string UserCacheFolder() {
    // A relative value is ignored, as it would shift with the working directory.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && fs::path(cache).is_absolute())
        return fs::path(cache) / "musterfield";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "musterfield";
    return "";
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missingFolder)) {
        // The extension is compared with its dot, so callers pass ".json", not "json".
        if (entry.path().extension() != extension) continue;
        // Below the folder, units/archer.json becomes units/archer.
        names.push_back(entry.path().lexically_relative(folder).replace_extension().generic_string());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace muster
