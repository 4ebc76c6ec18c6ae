/*
 * Records each passed check as a file named after its version. Remember makes a draft, renames it
 * into place and then trims the folder to the newest marks, while Passed only looks for the file.
 */
#include "engine/core/pass_marks.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/core/log.h"

namespace muster {

namespace fs = std::filesystem;

namespace {

void ForgetOldest(const fs::path& folder) {
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::path>> marks;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        // Drafts are neither counted nor removed, since another process may be about to rename
        // one.
        if (entry.path().extension() != ".tmp") marks.emplace_back(entry.last_write_time(error), entry.path());
    }
    if (std::ssize(marks) <= PassMarks::kKept) return;
    // Newest first, so with 18 marks the last 2 are removed.
    std::ranges::sort(marks, std::greater{});
    for (auto mark = marks.begin() + PassMarks::kKept; mark != marks.end(); ++mark) fs::remove(mark->second, error);
}

}  // namespace

bool PassMarks::Passed(std::string_view version) const {
    std::error_code error;
    return !version.empty() && fs::is_regular_file(folder / version, error);
}

void PassMarks::Remember(std::string_view version) const {
    if (version.empty()) return;
    std::error_code error;
    fs::create_directories(folder, error);
    // Renaming a finished file into place is atomic, so a mark never stands for a pass that was not wholly recorded.
    const fs::path draft = folder / fmt::format("{}.{}.tmp", version, getpid());
    // The process id in the draft's name keeps two running programs off each other's file.
    if (!std::ofstream(draft)) {
        LogInfo("{}: cannot be written, so the check will run again next time", folder.string());
        return;
    }
    // Replacing an existing mark gives it the draft's newer time, so a repeated pass counts among
    // the newest again.
    fs::rename(draft, folder / version, error);
    if (error) fs::remove(draft, error);
    ForgetOldest(folder);
}

}  // namespace muster
