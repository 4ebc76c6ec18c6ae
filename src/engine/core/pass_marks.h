#pragma once

#include <filesystem>
#include <string_view>

namespace muster {

/// Remembers which versions of something passed a check that costs too much to run every time: a version is a name,
/// such as a digest of all that the check reads, and each pass is an empty file of that name in `folder`. A folder that
/// cannot be read or written remembers nothing, so the check only runs again. Only passes are ever remembered.
class PassMarks {
public:
    /// How many of the newest passes are kept.
    static constexpr int kKept = 16;

    explicit PassMarks(std::filesystem::path folder) : folder(std::move(folder)) {}

    bool Passed(std::string_view version) const;
    /// Remembers the pass of `version`, written whole or not at all, and forgets the oldest beyond kKept.
    void Remember(std::string_view version) const;

private:
    std::filesystem::path folder;
};

}  // namespace muster
