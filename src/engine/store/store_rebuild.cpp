#include "engine/store/store_rebuild.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/store/file_steps.h"

namespace muster {

namespace fs = std::filesystem;

namespace {

/// What follows the database's name in those of its files: its own, its log's and its index's. The file comes first,
/// so that wherever a log is named, its file is too.
constexpr std::array kSuffixes{"", "-wal", "-shm"};

/// The new store while it is made; it means nothing until it is complete.
std::string Unfinished(const fs::path& path) {
    return path.string() + ".rebuilding";
}

/// The new store once it is complete and on the disk, and the damaged one is kept under its other name.
std::string Finished(const fs::path& path) {
    return path.string() + ".rebuilt";
}

void RemoveStore(const std::string& path) {
    for (const char* suffix : kSuffixes) file_steps::Remove(path + suffix);
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// The first "damaged" name that is free, or the one that a rebuild that was stopped already gave these very files.
std::string DamagedName(const fs::path& path) {
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.damaged-{}", path.string(), number);
        std::error_code ignored;
        if (Exists(name) && fs::equivalent(name, path, ignored)) return name;
        if (std::ranges::none_of(kSuffixes, [&](const char* suffix) { return Exists(name + suffix); })) return name;
    }
}

}  // namespace

fs::path WordFile(const fs::path& path) {
    return path.string() + ".rebuild-word";
}

void FinishRebuild(const fs::path& path) {
    RemoveStore(Unfinished(path));
    if (!Exists(Finished(path))) return;
    // The damaged store is kept under its other name already. Its log must go before the new file takes its place,
    // which would otherwise take the log for its own.
    file_steps::Remove(path.string() + "-wal");
    file_steps::Remove(path.string() + "-shm");
    file_steps::Rename(Finished(path), path);
    file_steps::SyncFolder(path.parent_path());
}

std::string Rebuild(const fs::path& path, const Preferences& values,
                    const std::function<std::string(std::string_view aside)>& word) {
    const std::string unfinished = Unfinished(path);
    const std::string aside = DamagedName(path);
    std::vector<std::string> named;
    try {
        PreferenceFile::Build(unfinished, values);
        file_steps::Sync(unfinished);
        for (const char* suffix : kSuffixes) {
            if (!Exists(path.string() + suffix) || Exists(aside + suffix)) continue;
            file_steps::Link(path.string() + suffix, aside + suffix);
            named.push_back(aside + suffix);
        }
        // On the disk before the new store can take the damaged one's place, and from then on until a start gives it.
        file_steps::Write(WordFile(path), word(aside));
        file_steps::SyncFolder(path.parent_path());
    } catch (const StoreError&) {
        // The damaged store is where it was, with its log, for the next start to rescue.
        std::error_code ignored;
        for (const std::string& name : named) fs::remove(name, ignored);
        for (const char* suffix : kSuffixes) fs::remove(unfinished + suffix, ignored);
        fs::remove(WordFile(path), ignored);
        throw;
    }
    // From this step on, the next start finishes the rebuild where this one stops.
    file_steps::Rename(unfinished, Finished(path));
    file_steps::SyncFolder(path.parent_path());
    return aside;
}

}  // namespace muster
