#pragma once

#include <string_view>

namespace muster::playtest {

/// What the machine under the saves lets them do. The faults act on the store's calls to the system, so they hold for
/// root too, whom file modes do not stop.
enum class DiskFault {
    None,
    /// The store's log and index (preferences.db-wal and -shm) open for reading only, as files that the player may not
    /// write do. It acts on files opened from then on.
    ReadOnlyLog,
    /// Every write fails for want of room, at once.
    Full,
};

/// Acts from now on, in the whole process.
void SetDiskFault(DiskFault fault);

/// A fault for as long as it lives.
class ScopedDiskFault {
public:
    explicit ScopedDiskFault(DiskFault fault) { SetDiskFault(fault); }
    ScopedDiskFault(const ScopedDiskFault&) = delete;
    ScopedDiskFault& operator=(const ScopedDiskFault&) = delete;
    ~ScopedDiskFault() { SetDiskFault(DiskFault::None); }
};

}  // namespace muster::playtest
