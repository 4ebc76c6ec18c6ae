/*
 * Makes SQLite's file calls fail on demand by swapping entries in the call table of its "unix"
 * file layer. The replacements stay in for good and pass calls on to the system's own unless the
 * current fault says otherwise. SetDiskFault installs them on first use and then merely changes
 * the fault.
 */
#include "playtest/disk_faults.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/types.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <string>

namespace muster::playtest {
namespace {

using Open = int (*)(const char*, int, int);
using Write = ssize_t (*)(int, const void*, size_t);
using WriteAt = ssize_t (*)(int, const void*, size_t, off_t);

// Atomic, since SQLite may make its calls on other threads than the one that sets the fault.
std::atomic<DiskFault> fault = DiskFault::None;
Open systemOpen = nullptr;
Write systemWrite = nullptr;
WriteAt systemWriteAt = nullptr;

bool IsLogOrIndex(std::string_view file) {
    return file.ends_with("-wal") || file.ends_with("-shm");
}

int FaultyOpen(const char* file, int flags, int mode) {
    // O_RDONLY is 0 and cannot be tested as a bit, hence the mask. An open with O_RDWR is refused
    // for a log, while a plain O_RDONLY one goes through.
    const bool writes = (flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) != 0;
    if (fault == DiskFault::ReadOnlyLog && writes && IsLogOrIndex(file)) {
        errno = EACCES;
        return -1;
    }
    return systemOpen(file, flags, mode);
}

ssize_t FaultyWrite(int descriptor, const void* bytes, size_t count) {
    if (fault != DiskFault::Full) return systemWrite(descriptor, bytes, count);
    errno = ENOSPC;
    return -1;
}

ssize_t FaultyWriteAt(int descriptor, const void* bytes, size_t count, off_t offset) {
    if (fault != DiskFault::Full) return systemWriteAt(descriptor, bytes, count, offset);
    errno = ENOSPC;
    return -1;
}

/// Puts our call in place of the system's, in the table through which SQLite's file layer makes them. False where
/// that layer makes no such call.
template <class Call>
bool Replace(sqlite3_vfs& files, const char* name, Call& original, Call faulty) {
    // Saved before the swap, so that the replacement has a call to pass on to from its first use.
    original = reinterpret_cast<Call>(files.xGetSystemCall(&files, name));
    return original && files.xSetSystemCall(&files, name, reinterpret_cast<sqlite3_syscall_ptr>(faulty)) == SQLITE_OK;
}

void InstallOnce() {
    // Must run once only: a second run would save our own calls as the system's, and they would
    // call themselves without end. A failure is remembered too, and each later call throws again.
    static const bool installed = [] {
        sqlite3_vfs* files = sqlite3_vfs_find("unix");
        // The functions that read and change the call table exist from version 3 of the structure
        // on.
        return files && files->iVersion >= 3 && Replace(*files, "open", systemOpen, FaultyOpen) &&
               Replace(*files, "write", systemWrite, FaultyWrite) &&
               (Replace(*files, "pwrite64", systemWriteAt, FaultyWriteAt) ||
                Replace(*files, "pwrite", systemWriteAt, FaultyWriteAt));
    }();
    if (!installed) throw std::runtime_error("SQLite's files cannot be made to fail here");
}

}  // namespace

void SetDiskFault(DiskFault wanted) {
    // Comes first, so that no fault is recorded if the calls cannot be replaced.
    InstallOnce();
    fault = wanted;
}

}  // namespace muster::playtest
