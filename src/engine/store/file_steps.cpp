/*
 * Wraps the system's file calls so that each failure becomes an exception naming the file, and
 * announces the steps that change or sync something to one shared observer beforehand. Rename,
 * Link and Remove do not sync the folder, so a caller that needs the new names on the disk calls
 * SyncFolder afterwards. Reading is not announced.
 */
#include "engine/store/file_steps.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/store/preference_file.h"

namespace muster::file_steps {

namespace fs = std::filesystem;

namespace {

// Shared by the whole process; while it is empty, steps run unannounced.
std::function<void(std::string_view, const fs::path&)> observer;

void Before(std::string_view step, const fs::path& file) {
    if (observer) observer(step, file);
}

[[noreturn]] void Fail(const fs::path& file, std::string_view doing, std::error_code error) {
    if (MeansDiskFull(error.value())) throw DiskFull(file);
    throw StoreError(fmt::format("{}: cannot be {}: {}", file.string(), doing, error.message()));
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

void SyncOpened(const fs::path& file, int flags) {
    const int descriptor = open(file.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) Fail(file, "synced", LastError());
    const bool synced = fsync(descriptor) == 0;
    // Taken before `close`, which may overwrite errno; it means something only where the sync
    // failed.
    const std::error_code error = LastError();
    close(descriptor);
    if (!synced) Fail(file, "synced", error);
}

/// Writes all of `text` at the descriptor's place; false with errno set where it cannot.
bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        // A signal arrived before any byte was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // A write may take only part: of 10 bytes with 4 written, the next round sends the other
        // 6.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

void Observe(std::function<void(std::string_view, const fs::path&)> wanted) {
    observer = std::move(wanted);
}

void Sync(const fs::path& file) {
    Before("sync", file);
    SyncOpened(file, O_RDONLY);
}

void SyncFolder(const fs::path& folder) {
    Before("sync", folder);
    // O_DIRECTORY makes the open fail where the path is not a folder.
    SyncOpened(folder, O_RDONLY | O_DIRECTORY);
}

void Rename(const fs::path& from, const fs::path& to) {
    Before("rename", from);
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Fail(from, "renamed", error);
}

void Link(const fs::path& from, const fs::path& to) {
    Before("link", from);
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (!error) return;
    fs::copy_file(from, to, error);
    if (error) {
        std::error_code ignored;
        fs::remove(to, ignored);
        Fail(to, "written", error);
    }
    // A copy has bytes of its own, which a hard link does not. SyncOpened is used instead of Sync
    // so that the observer sees only the one "link" step.
    SyncOpened(to, O_RDONLY);
}

void Remove(const fs::path& file) {
    std::error_code error;
    // Looks at a symbolic link itself, so one whose target is gone is still removed.
    if (!fs::exists(fs::symlink_status(file, error))) return;
    Before("remove", file);
    fs::remove(file, error);
    if (error) Fail(file, "removed", error);
}

void Write(const fs::path& file, std::string_view text) {
    Before("write", file);
    // O_TRUNC drops the old content at once, so a process stopped before the end leaves an empty
    // or partial file.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) Fail(file, "written", LastError());
    const bool written = WriteAll(descriptor, text);
    const std::error_code error = LastError();
    close(descriptor);
    if (!written) Fail(file, "written", error);
    Sync(file);
}

std::optional<std::string> Read(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        // Only a missing file gives null; an empty one gives an empty string.
        if (errno == ENOENT) return std::nullopt;
        Fail(file, "read", LastError());
    }
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    // Ends at 0, the end of the file, or at an error other than an interruption, which is retried.
    while ((got = read(descriptor, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0) text.append(buffer, static_cast<std::size_t>(got));
    }
    const std::error_code error = LastError();
    close(descriptor);
    if (got < 0) Fail(file, "read", error);
    return text;
}

}  // namespace muster::file_steps
