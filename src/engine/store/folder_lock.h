#pragma once

#include <filesystem>

#include "engine/store/preference_file.h"

namespace muster {

/// Another game holds the save folder.
class FolderInUseError : public StoreError {
    using StoreError::StoreError;
};

/// Keeps every other store off a save folder for as long as it lives, in this process and in others. The system holds
/// the lock, so a process that is killed leaves none behind.
class FolderLock {
public:
    /// Throws FolderInUseError where another store holds the folder, and StoreError where it cannot be locked.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

}  // namespace muster
