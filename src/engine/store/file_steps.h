#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace muster::file_steps {

/// The steps by which the store changes its files by name. Each one throws StoreError, naming the file, when it fails,
/// and DiskFullError where the disk has no room for it.

/// Calls `observer` with the step's name and file before each step. A test stops the process there.
void Observe(std::function<void(std::string_view step, const std::filesystem::path& file)> observer);

/// Waits until the file's bytes are on the disk.
void Sync(const std::filesystem::path& file);
/// Waits until the names in the folder are on the disk.
void SyncFolder(const std::filesystem::path& folder);
/// Gives `from` the name `to`, in one step, in place of any file of that name.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// Gives the file a second name, or where the file system has no such names, a copy that is on the disk.
void Link(const std::filesystem::path& from, const std::filesystem::path& to);
/// Removes the file where it exists.
void Remove(const std::filesystem::path& file);
/// Makes `file` hold `text` alone, and waits until its bytes are on the disk.
void Write(const std::filesystem::path& file, std::string_view text);
/// What `file` holds, or null where it does not exist.
std::optional<std::string> Read(const std::filesystem::path& file);

}  // namespace muster::file_steps
