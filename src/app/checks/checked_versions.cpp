/*
 * Skips the checks of play when the same build has already passed them on the same content. The
 * build id and the data are digested into a version, which is looked up among the marks in the
 * user's cache folder.
 */
#include <filesystem>

#include "app/checks/content_checks.h"
#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "engine/core/pass_marks.h"
#include "engine/core/paths.h"

namespace muster {

std::string ContentVersion() {
    const std::string build = ProgramBuildId();
    // Without a build id the version stays empty, since a change of the checks themselves could
    // not be told.
    if (build.empty()) return "";
    Digest digest;
    digest.Add("the checks of play");
    digest.Add(build);
    digest.AddFolder(DataPath(""));
    for (const char* made : {"pictures/manifest.json", "sounds/lengths.json"}) digest.AddFile(AssetPath(made));
    return digest.Hex();
}

void CheckContentForPlayOnce(const GameContent& content) {
    const std::string cache = UserCacheFolder();
    const std::string version = cache.empty() ? "" : ContentVersion();
    const PassMarks marks(std::filesystem::path(cache) / "checked");
    if (marks.Passed(version)) {
        LogInfo("This data/ passed the checks of play before, with this build; they are not run again");
        return;
    }
    CheckContentForPlay(content);
    // Reached only if no check threw, so failing content is never remembered as passed.
    marks.Remember(version);
}

}  // namespace muster
