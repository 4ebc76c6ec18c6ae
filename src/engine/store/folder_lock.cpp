#include "engine/store/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace muster {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // A file of its own, since SQLite's locks on the store come and go with each transaction.
    const std::filesystem::path file = folder / "preferences.lock";
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        const int error = errno;
        if (MeansDiskFull(error)) throw DiskFull(file);
        throw StoreError(fmt::format("{}: {}", file.string(), std::strerror(error)));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK)
        throw FolderInUseError(
            fmt::format("The saves in {} are in use by another game that is running. Only one game at a time can "
                        "play on them: close the other one, then start this one again.",
                        folder.string()));
    throw StoreError(fmt::format("{}: cannot be locked: {}", file.string(), std::strerror(error)));
}

FolderLock::~FolderLock() {
    // Closing the file lets go of the lock.
    close(descriptor);
}

}  // namespace muster
